/*
 * Moves a capsule within the call itself, not in a later step: a Walk works out the path, the
 * object follows its result, and then the hits are told. Each Move keeps its touch and footing,
 * from which the next one starts.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/simulation/simulation.h"
#include "engine/physics/simulation/walk.h"

namespace engine {

using physics::Precise;
using physics::Rounded;

CharacterController::CharacterController(float radius, float height, Vec3 center)
    : CapsuleCollider(radius, height, center) {
  State().character = true;
}

CharacterTouch CharacterController::Move(Vec3 offset) {
  if (!IsFinite(offset)) log::Error("{}: refused a move that is not finite", Describe());
  if (!IsFinite(offset) || !State().IsLive()) return {};

  physics::Registry& registry = physics::Simulation::Current().registry;
  registry.PlaceMoved();
  const physics::Walk walk(registry, State(), {stepHeight, slopeLimit, touch.below, footing}, Precise(offset));
  const physics::Walk::Progress& result = walk.Result();
  touch = result.touch;
  footing = static_cast<float>(result.footing);
  velocity = Rounded(walk.Covered()) * Ratio(1.f, clocks::Delta());
  // The shape's position can differ from its object's, so the object moves by the difference.
  Object().MoveBy(Rounded(result.position) - State().shape.pose.position);

  // Copied before the first handler runs, since handlers may change the scene.
  std::vector<CharacterHit> hits;
  for (const auto& [hit, direction] : result.bumps) {
    hits.push_back(
        {hit.collider->collider, hit.collider->BodyRef(), Rounded(hit.point), Rounded(hit.normal), Rounded(direction)});
  }
  for (const CharacterHit& hit : hits) Notices::TellCharacterHit(Object(), hit);
  return result.touch;
}

}  // namespace engine
