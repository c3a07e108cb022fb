#pragma once

#include "combat/weapons/weapon.h"

namespace game::Ulvard::Terrolan {

class Projectile;
class TargetLocker;

// A launcher: it hands its locker's target and lock to each missile as it leaves.
class MissileWeapon : public Weapon {
 public:
  Ref<TargetLocker> targetLocker;

  // Adds a locker if it has none.
  void FillFromHierarchy() override;
  virtual float Agility() const { return 0; }

 protected:
  void WhenCreated() override;

 private:
  void OnMissileLaunched(Ref<Projectile> projectile);
  void OnModuleActivated();
  void OnModuleDeactivated();
};

}  // namespace game::Ulvard::Terrolan
