#pragma once

#include "combat/damage/health_modifier.h"
#include "combat/units/weapon_unit.h"

namespace engine {
struct RayHit;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// A barrel whose shot is a ray and takes no time. The trigger does not fire it: something must call HitScan.
class HitScanWeaponUnit : public AimedWeaponUnit {
 public:
  float range = 1000;
  LayerMask hitMask = kRayLayers;
  bool ignoreTriggerColliders = true;
  bool ignoreHierarchyCollision = true;  // it passes through its own vehicle
  HealthModifier healthModifier;
  bool timeBasedDamageHealing = false;  // the modifier's values are per second, not per hit
  Refs<SceneObject> hitPointSpawnObjects;

  Signal<> onHitScan, onNoHit;
  Signal<const RayHit&> onHit;

  virtual void HitScan();

  float Damage(const Asset<HealthType>& healthType) const override { return healthModifier.GetDamage(healthType); }
  float Speed() const override { return kInfinity; }
  float Range() const override { return range; }

 protected:
  virtual void OnHit(const RayHit& hit);
  virtual void OnNoHit() { onNoHit.Raise(); }
  virtual void RaycastHitDamage(const RayHit& hit);
};

}  // namespace game::Ulvard::Terrolan
