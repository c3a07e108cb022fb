#pragma once

#include "combat/weapons/weapon.h"

namespace game::Ulvard::Terrolan {

// A weapon whose shots fly straight, so that a moving target must be led.
class GunWeapon : public Weapon {
 public:
  // The target's own position when it is out of range, or when the shots take no time.
  virtual Vec3 GetLeadTargetPosition(Vec3 targetPosition, Vec3 targetVelocity) const;

  // For the sandbox's vehicles, which keep their own time and go past the Triggerable.
  void Shoot() { TriggerOnce(); }
  void StartShooting() { StartTriggering(); }
  void StopShootinig() { StopTriggering(); }
};

}  // namespace game::Ulvard::Terrolan
