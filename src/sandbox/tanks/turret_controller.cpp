/*
 * Aims the turret where the camera looks. Each step puts lookPos ahead of the camera, and then the
 * base and the barrel turn towards it in the tank's own space, no faster than turnRate allows.
 */
#include "sandbox/tanks/turret_controller.h"

#include "app/extensions.h"

namespace game {

using VectorExtentions::ZeroHeight;

void TurretController::WhenStarted() { lookPosTransform = SceneObject::Create("LookPos"); }

void TurretController::WhenDestroyed() {
  if (lookPosTransform) lookPosTransform->Destroy();
}

void TurretController::EachStep() {
  if (!turretActive || !cam) return;
  lookPos = cam->Position() + cam->Forward() * static_cast<float>(lookPosMaxDistance);
  lookPosTransform->SetPosition(lookPos);
  TurnBase();
  if (barrelTurret) RaiseBarrel();
}

void TurretController::TurnBase() const {
  Vec3 wanted = ZeroHeight(Object().PointToLocal(lookPos));
  // Turns from straight ahead towards the point by at most the limit: a point 90 degrees to the
  // right, with a rightLimit of 60, gives 60.
  if (limitRotation) wanted = RotateTowards(kForward, wanted, wanted.x >= 0 ? rightLimit : leftLimit);
  TurnTowards(*baseTurret, LookRotation(wanted) * Euler(initialBaseRotation));
}

void TurretController::RaiseBarrel() const {
  const Vec3 aim = Object().DirectionToLocal(lookPos - barrelTurret->Position());
  // A point 10 ahead and 2 below the barrel lies at about -11 degrees, which the default downLimit
  // holds at -5.
  const float elevation = Clamp(std::atan2(aim.y, Length(ZeroHeight(aim))) * kRadToDeg, -downLimit, upLimit);
  TurnTowards(*barrelTurret, AngleAxis(-elevation, kRight) * Euler(initialBarrelRotation));
}

void TurretController::TurnTowards(SceneObject& part, Quat wanted) const {
  part.SetLocalRotation(RotateTowards(part.LocalRotation(), wanted, turnRate * clocks::Delta()));
}

}  // namespace game
