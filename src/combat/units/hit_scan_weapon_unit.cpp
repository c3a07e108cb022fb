/*
 * Casts a ray from the spawn point when HitScan is called, and hands the result to OnHit and
 * RaycastHitDamage, or to OnNoHit.
 */
#include "combat/units/hit_scan_weapon_unit.h"

#include "combat/units/shot_hits.h"
#include "engine/scene/template.h"

namespace game::Ulvard::Terrolan {

void HitScanWeaponUnit::HitScan() {
  const auto hit =
      CastShot({spawnPoint->Position(), spawnPoint->Forward()}, range, ShotFilter(hitMask, ignoreTriggerColliders),
               ignoreHierarchyCollision ? &RootTransform() : nullptr);
  if (hit) {
    OnHit(*hit);
    RaycastHitDamage(*hit);
  }
  onHitScan.Raise();
  if (!hit) OnNoHit();
}

void HitScanWeaponUnit::OnHit(const RayHit& hit) {
  for (SceneObject& effect : Alive(hitPointSpawnObjects)) Instantiate(effect, {hit.point, kNoRotation});
  onHit.Raise(hit);
}

void HitScanWeaponUnit::RaycastHitDamage(const RayHit& hit) {
  // With timeBasedDamageHealing, 30 per second over a 0.02 s frame applies 0.6; without it, a hit
  // applies the full 30.
  ApplyHit(hit, healthModifier, RootTransform(), timeBasedDamageHealing ? clocks::Delta() : 1);
}

}  // namespace game::Ulvard::Terrolan
