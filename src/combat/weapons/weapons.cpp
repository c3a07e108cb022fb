/*
 * Keeps lists of the guns, turrets and missile launchers on mounted modules, and gives them a
 * common target. Mounting subscribes a launcher's locker to the target selector, and unmounting
 * must undo that. Each frame the turrets get their mode and orders, then every gun's lead position
 * is worked out for the selected target. leadTargetPositions runs parallel to gunWeapons, so both
 * change size together.
 */
#include "combat/weapons/weapons.h"

#include "combat/gimbals/gimbal_controller.h"
#include "combat/targeting/target_locker.h"
#include "combat/targeting/target_selector.h"
#include "combat/weapons/gun_weapon.h"
#include "combat/weapons/missile_weapon.h"

namespace game::Ulvard::Terrolan {

void Weapons::OnModuleMounted(Module& mounted) {
  if (const auto gun = mounted.GetInChildren<GunWeapon>()) AddUnique(gunWeapons, gun);
  if (const auto turret = mounted.GetInChildren<Turret>()) AddUnique(turrets, turret);
  const auto launcher = mounted.GetInChildren<MissileWeapon>();
  if (launcher && AddUnique(missileWeapons, launcher) && weaponsTargetSelector) {
    weaponsTargetSelector->onSelectedTargetChanged.Listen(*launcher->targetLocker, &ITargetUser::SetTarget);
    // The event tells of later changes only, so a target selected before mounting has to be handed
    // over here.
    if (SelectedTarget() != launcher->targetLocker->Target()) launcher->targetLocker->SetTarget(SelectedTarget());
  }
  leadTargetPositions.resize(gunWeapons.size());
}

void Weapons::OnModuleUnmounted(Module& unmounted) {
  // The module may already be switched off by now, and a plain search could miss its weapons.
  Remove(gunWeapons, unmounted.GetInChildren<GunWeapon>(Search::WithInactive));
  Remove(turrets, unmounted.GetInChildren<Turret>(Search::WithInactive));
  const auto launcher = unmounted.GetInChildren<MissileWeapon>(Search::WithInactive);
  if (Remove(missileWeapons, launcher) && weaponsTargetSelector)
    weaponsTargetSelector->onSelectedTargetChanged.Forget(*launcher->targetLocker);
  leadTargetPositions.resize(gunWeapons.size());
}

Ref<Trackable> Weapons::SelectedTarget() const {
  return weaponsTargetSelector ? weaponsTargetSelector->SelectedTarget() : nullptr;
}

Ref<SceneObject> Weapons::Target() const { return SelectedTarget() ? &SelectedTarget()->Object() : nullptr; }

void Weapons::EachFrame() {
  for (Turret& turret : Alive(turrets)) Direct(turret);
  const Ref<Trackable> target = SelectedTarget();
  if (!target) return;
  for (int index = 0; index < Count(gunWeapons); ++index) {
    // A gun that is gone keeps its slot, so that the other indices still match. With no target the
    // last positions stay.
    if (const Ref<GunWeapon> gun = gunWeapons[index])
      leadTargetPositions[index] = gun->GetLeadTargetPosition(target->Position(), target->Velocity());
  }
}

void Weapons::Direct(Turret& turret) const {
  // Set every frame, so a mode given to a single turret does not last. Independent turrets need
  // nothing more from here.
  turret.turretMode = turretsMode;
  if (turretsMode == TurretMode::Manual && turretTargetTransform) {
    turret.gimbalController->TrackPosition(turretTargetTransform->Position(), snapTurretsToTarget);
  } else if (turretsMode == TurretMode::Auto && SelectedTarget()) {
    turret.SetTarget(SelectedTarget());
  }
}

Vec3 Weapons::GetAverageLeadTargetPosition(Vec3 targetPosition, Vec3 targetVelocity) const {
  Vec3 sum;
  float count = 0;
  for (const Ref<GunWeapon> gun : gunWeapons) {
    if (!gun) continue;
    sum += gun->GetLeadTargetPosition(targetPosition, targetVelocity);
    ++count;
  }
  // Leads at x = 10 and x = 14 average to 12. With no guns the target's own position is returned,
  // which also avoids dividing by zero.
  return count > 0 ? sum / count : targetPosition;
}

}  // namespace game::Ulvard::Terrolan
