/*
 * Ties a target locker to the launcher's module and to its launches. Activating the module turns
 * locking on, and deactivating it turns locking off. Each projectile launched is given the
 * locker's target and lock state at that moment, so later changes in the locker are not passed on
 * from here.
 */
#include "combat/weapons/missile_weapon.h"

#include "combat/projectiles/missile.h"
#include "combat/targeting/target_locker.h"
#include "combat/units/projectile_weapon_unit.h"

namespace game::Ulvard::Terrolan {

void MissileWeapon::FillFromHierarchy() {
  Weapon::FillFromHierarchy();
  targetLocker = Object().GetOrAdd<TargetLocker>();
  targetLocker->FillFromHierarchy();
}

void MissileWeapon::WhenCreated() {
  Weapon::WhenCreated();
  for (const Ref<WeaponUnit> unit : weaponUnits) {
    // Units of other kinds have no launch event to listen to.
    if (const auto launcher = unit.As<ProjectileWeaponUnit>())
      launcher->onProjectileLaunched.Listen(*this, &MissileWeapon::OnMissileLaunched);
  }
  if (!module) return;
  this->module->onActivated.Listen(*this, &MissileWeapon::OnModuleActivated);
  this->module->onDeactivated.Listen(*this, &MissileWeapon::OnModuleDeactivated);
}

void MissileWeapon::OnModuleActivated() { targetLocker->SetLockingEnabled(true); }

void MissileWeapon::OnModuleDeactivated() { targetLocker->SetLockingEnabled(false); }

void MissileWeapon::OnMissileLaunched(Ref<Projectile> projectile) {
  const Ref<Missile> missile = projectile->Get<Missile>();
  if (!missile) {
    log::Warning("Launched missile has no Missile component. Cannot lock onto target.");
    return;
  }
  missile->SetTarget(targetLocker->Target());
  // A lock still being gained counts as none, though the missile has been given the target all the
  // same.
  missile->SetLockState(targetLocker->State() == LockState::Locked ? LockState::Locked : LockState::NoLock);
}

}  // namespace game::Ulvard::Terrolan
