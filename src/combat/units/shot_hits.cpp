/*
 * Chooses which ray hit counts for a shot, and applies damage either through a DamageReceiver or
 * through the sandbox's tag and layer rules.
 */
#include "combat/units/shot_hits.h"

#include "combat/damage/damage_receiver.h"
#include "sandbox/actors/weapon_hits.h"

namespace game::Ulvard::Terrolan {

std::optional<RayHit> CastShot(const Ray& ray, float length, QueryFilter filter, Ref<SceneObject> shooter) {
  for (const RayHit& hit : physics::CastRayAll(ray, length, filter)) {
    // A hit without a body always counts. The shooter is compared with the object that holds the
    // body, not with the collider's.
    if (!hit.body || shooter != hit.body->Object()) return hit;
  }
  return std::nullopt;
}

void ApplyHit(const RayHit& hit, const HealthModifier& modifier, Ref<SceneObject> shooter, float scale) {
  if (const auto receiver = hit.collider->Get<DamageReceiver>()) receiver->Receive(modifier, hit.point, shooter, scale);
}

void HurtActor(const RayHit& hit, float damage) {
  weapon_hits::ApplyTagRule(hit.Object(), damage, weapon_hits::Lookup::InParents);
  weapon_hits::ApplyLayerRule(hit.Object(), damage);
}

}  // namespace game::Ulvard::Terrolan
