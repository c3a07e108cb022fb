#include "sandbox/actors/helpers/actor_lean.h"

#include "engine/physics/physics.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"

namespace game {
namespace {

constexpr float kFeelingSpacing = 0.4f;  // metres that its forefeet move between rays
constexpr float kLeanSpeed = 90;         // degrees per second

}  // namespace

void ActorLean::WhenStarted() { actor = GetInParents<CombatActorBase>(); }

void ActorLean::AfterMovement() {
  const Vec3 forefeet = actor->Object().PointToWorld(kForward * halfLength);
  const bool hasMoved = Distance(forefeet, feltAt) > kFeelingSpacing;
  if ((!hasMoved && pitch == wantedPitch) || actor->interactableGravyObject->IsLimp()) return;
  if (hasMoved) {
    feltAt = forefeet;
    wantedPitch = std::atan2(GroundHeight(-halfLength) - GroundHeight(halfLength), 2 * halfLength) * kRadToDeg;
  }
  pitch = MoveTowards(pitch, wantedPitch, kLeanSpeed * clocks::Delta());
  Object().SetLocalAngles({pitch, 0, 0});
}

// Only as far up and down as a slope of one in one: beyond that is a wall or a drop.
float ActorLean::GroundHeight(float ahead) const {
  const SceneObject& root = actor->Object();
  const std::optional<RayHit> hit =
      physics::CastLine(root.PointToWorld({0, halfLength, ahead}), root.PointToWorld({0, -halfLength, ahead}),
                        {ground, Triggers::Ignore});
  return hit ? root.PointToLocal(hit->point).y : 0;
}

}  // namespace game
