/*
 * Copies the cradle's rotation after movement, and turns the starting offset with it only while
 * the gun points below level.
 */
#include "sandbox/vehicles/turret_sight.h"

namespace game {

void TurretSight::WhenCreated() { offset = Object().LocalPosition() - cradle->LocalPosition(); }

void TurretSight::AfterMovement() {
  const Quat gun = cradle->LocalRotation();
  const bool dips = (gun * kForward).y < 0;
  Object().SetLocalPosition(cradle->LocalPosition() + (dips ? gun * offset : offset));
  Object().SetLocalRotation(gun);
}

}  // namespace game
