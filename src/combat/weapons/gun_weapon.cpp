/*
 * Works out where to shoot at a moving target, from the gun's own position and the speed and range
 * that Weapon reports.
 */
#include "combat/weapons/gun_weapon.h"

#include "combat/targeting/target_leader.h"

namespace game::Ulvard::Terrolan {

Vec3 GunWeapon::GetLeadTargetPosition(Vec3 targetPosition, Vec3 targetVelocity) const {
  const float speed = Speed();
  if (Distance(Position(), targetPosition) > Range() || !IsFinite(speed)) return targetPosition;
  return TargetLeader::GetLeadPosition(Position(), speed, targetPosition, targetVelocity);
}

}  // namespace game::Ulvard::Terrolan
