#pragma once

#include "combat/combat.h"
#include "engine/physics/physics.h"

namespace game::Ulvard::Terrolan {

struct HealthModifier;

// What rays, beams and projectiles share: finding what they strike, and hurting it.

inline QueryFilter ShotFilter(LayerMask layers, bool ignoreTriggers) {
  return {layers, ignoreTriggers ? Triggers::Ignore : Triggers::Include};
}

// The nearest hit that is not on the body of `shooter`, which may be empty.
std::optional<RayHit> CastShot(const Ray& ray, float length, QueryFilter filter, Ref<SceneObject> shooter);

// Applies the modifier, times `scale`, to the DamageReceiver beside the collider that was hit, if there is one.
void ApplyHit(const RayHit& hit, const HealthModifier& modifier, Ref<SceneObject> shooter, float scale = 1);

// Hurts the sandbox actor that was hit, if it was one.
void HurtActor(const RayHit& hit, float damage);

}  // namespace game::Ulvard::Terrolan
