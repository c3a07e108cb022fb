/*
 * Casts a ray along the player's aim on each shot, finds the actor behind the part it hits and
 * applies the loaded syringe. SetSyringe chooses the effect beforehand, and Injected tells
 * listeners where a shot landed.
 */
#include "sandbox/tools/tool_gun.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/catalogue/game_object_manager.h"

namespace game {
namespace {

// The message in Fire repeats this number, so change both together.
constexpr float kRange = 40;
constexpr float kGrowth = 1.1f;
constexpr float kShrinkage = 0.9f;
constexpr float kLargestScale = 2;
constexpr float kSmallestScale = 0.5f;

// On the ragdoll layer the part hit may be a limb, so the actor is sought among its parents;
// elsewhere it must be on the object itself.
Ref<CombatActorBase> ActorOf(const SceneObject& part) {
  return part.Layer() == layer::kRagdoll ? part.GetInParents<CombatActorBase>() : part.Get<CombatActorBase>();
}

}  // namespace

void ToolGun::SetSyringe(Syringe loaded, Color color) {
  syringe = loaded;
  syringeSprite->Set(kColor, color);
}

std::optional<RayHit> ToolGun::TryGetHit() const {
  return physics::CastRay(GameObjectManager::Instance()->AimingRay(), kRange, {layerMask});
}

void ToolGun::Fire(float /*spreadMultiplier*/) {
  const std::optional<RayHit> hit = TryGetHit();
  if (!hit) {
    log::Info("No target within 40 units");
    return;
  }
  const Ref<CombatActorBase> actor = ActorOf(hit->Object());
  if (!actor || (actor->typeOfActor != TypeOfActor::Allias && actor->typeOfActor != TypeOfActor::Enemies)) return;
  Inject(*actor);
  // Raised even when nothing changed, as with Frozen or an actor already at its size limit.
  Injected.Raise(hit->point);
}

void ToolGun::Inject(CombatActorBase& actor) const {
  const Vec3 scale = actor.Object().LocalScale();
  switch (syringe) {
    case Syringe::Death:
      return actor.Die(false);
    case Syringe::Resurrect:
      return actor.Resurrect();
    case Syringe::Immortal:
      return actor.Immortal();
    case Syringe::MaxScale:
      // The limit is tested before the step, so the last one passes it: from 1, seven shots give
      // about 1.95, the eighth about 2.14, and a ninth does nothing.
      if (scale.x < kLargestScale) actor.Object().SetLocalScale(scale * kGrowth);
      return;
    case Syringe::MinScale:
      if (scale.x > kSmallestScale) actor.Object().SetLocalScale(scale * kShrinkage);
      return;
    case Syringe::Virus:
      return actor.Virus();
    case Syringe::Frozen:
      return;
  }
}

}  // namespace game
