#pragma once

#include "combat/units/weapon_unit.h"

namespace game::Ulvard::Terrolan {

class Projectile;

// A barrel that launches a copy of a projectile at each action.
class ProjectileWeaponUnit : public AimedWeaponUnit {
 public:
  Ref<Projectile> projectilePrefab;
  bool usePoolManager = false;
  bool addLauncherVelocityToProjectile = false;

  Signal<Ref<Projectile>> onProjectileLaunched;

  // Without a projectile, it takes the asset "MRV/Projectile" if there is one.
  void FillFromHierarchy() override;
  void TriggerOnce() override;

  float Damage(const Asset<HealthType>& healthType) const override;
  float Speed() const override;
  float Range() const override;

 protected:
  void WhenStarted() override;
};

}  // namespace game::Ulvard::Terrolan
