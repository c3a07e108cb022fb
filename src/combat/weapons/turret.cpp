/*
 * Follows a target with a gimbal and decides when to fire at it. EachFrame takes over the
 * selector's target unless the mode is Manual, and runs TurretControlUpdate when it is
 * Independent. There TrackTarget comes before UpdateFiring, because the gun's decision reads the
 * firing angle that tracking has just stored. Guns fire in timed bursts; missile turrets launch
 * single shots once their locker reports a lock.
 */
#include "combat/weapons/turret.h"

#include "combat/gimbals/gimbal_controller.h"
#include "combat/targeting/target_leader.h"
#include "combat/targeting/target_locker.h"
#include "combat/targeting/target_selector.h"
#include "combat/triggers/triggerable.h"
#include "combat/units/weapon_unit.h"
#include "combat/weapons/weapon.h"
#include "engine/core/random.h"

namespace game::Ulvard::Terrolan {

void Turret::FillFromHierarchy() {
  gimbalController = GetInChildren<GimbalController>();
  weapon = GetInChildren<Weapon>();
  targetSelector = GetInChildren<TargetSelector>();
  if (const Ref<WeaponUnit> unit = GetInChildren<WeaponUnit>()) aimAssistReferenceTransform = unit->Object();
}

void Turret::EachFrame() {
  if (turretMode != TurretMode::Manual) UpdateTarget();
  if (turretMode == TurretMode::Independent) TurretControlUpdate();
}

void Turret::UpdateTarget() {
  // SetTarget runs on a change alone, so a missile turret's locker is not handed the same target
  // every frame. Losing the selection clears the target too.
  if (targetSelector && targetSelector->SelectedTarget() != target) SetTarget(targetSelector->SelectedTarget());
}

void Turret::TrackTarget() {
  if (!target) return;
  Vec3 point = target->Position();
  if (leadTarget && target->m_Rigidbody) {
    point = TargetLeader::GetLeadPosition(gimbalController->verticalPivot->Position(), weapon->Speed(), point,
                                          target->Velocity());
  }
  firingAngle = gimbalController->TrackPosition(point, lockToTarget);
  if (!aimAssist) return;
  const SceneObject& reference = *aimAssistReferenceTransform;
  // At the default of 3, a gimbal still 2 degrees off leaves the rest to the barrels; at 5 degrees
  // the barrels give up their aim until it has turned further.
  if (Angle(reference.Forward(), point - reference.Position()) < aimAssistAngleThreshold) {
    weapon->Aim(point);
  } else {
    weapon->ClearAim();
  }
}

void GunTurret::TurretControlUpdate() {
  if (Target()) {
    TrackTarget();
    UpdateFiring();
    return;
  }
  // The test for firing matters: stopping again each frame would restart the pause and draw a new
  // length.
  if (firing) StopFiring();
  if (noTargetReturnToCenter) gimbalController->ResetGimbal(false);
}

void GunTurret::UpdateFiring() {
  const bool onTarget = FiringAngle() <= minFiringAngle;
  // The same clock times bursts and pauses. A burst of 1.5 s begun at 10 ends after 11.5; if a
  // pause of 0.8 s is then drawn, the next may start after 12.3. Losing the aim cuts a burst
  // short, but the pause must still run out.
  const bool spellIsOver = clocks::Now() - firingStateStartTime > nextFiringStatePeriod;
  if (firing && (!onTarget || spellIsOver)) {
    StopFiring();
  } else if (onTarget && spellIsOver) {
    StartFiring();
  }
}

void GunTurret::StartFiring() {
  firing = true;
  nextFiringStatePeriod = Random().Range(minFiringPeriod, maxFiringPeriod);
  firingStateStartTime = clocks::Now();
  weapon->triggerable->StartTriggering();
}

void GunTurret::StopFiring() {
  firing = false;
  nextFiringStatePeriod = Random().Range(minFiringInterval, maxFiringInterval);
  firingStateStartTime = clocks::Now();
  weapon->triggerable->StopTriggering();
}

void MissileTurret::FillFromHierarchy() {
  Turret::FillFromHierarchy();
  targetLocker = GetInChildren<TargetLocker>();
  if (!targetLocker) targetLocker = Object().Add<TargetLocker>();
  if (gimbalController) targetLocker->lockingReferenceTransform = gimbalController->verticalPivot;
}

void MissileTurret::SetTarget(Ref<Trackable> newTarget) {
  Turret::SetTarget(newTarget);
  targetLocker->SetTarget(newTarget);
}

void MissileTurret::TurretControlUpdate() {
  if (Target()) {
    TrackTarget();
    UpdateFiring();
  } else if (noTargetReturnToCenter) {
    gimbalController->ResetGimbal(false);
  }
}

void MissileTurret::UpdateFiring() {
  // The interval runs from the last launch whether or not there is a lock, so time spent locking
  // counts towards it.
  if (targetLocker->State() == LockState::Locked && clocks::Now() - firingStateStartTime > nextFiringStatePeriod)
    FireOnce();
}

void MissileTurret::FireOnce() {
  weapon->triggerable->TriggerOnce();
  nextFiringStatePeriod = Random().Range(minFiringInterval, maxFiringInterval);
  firingStateStartTime = clocks::Now();
}

}  // namespace game::Ulvard::Terrolan
