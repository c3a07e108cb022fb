/*
 * Activate and Dectivate switch the turret between manned and empty through SetManned, and
 * EachFrame turns the rotors only while it is manned. Shooting is handed on to the weapon, with a
 * flag kept beside it for IsShooting. WhenStarted has to run before Activate, as it records the
 * angles that Activate restores.
 */
#include "sandbox/vehicles/turret_vehicle.h"

#include "combat/weapons/gun_weapon.h"
#include "engine/scene/find.h"
#include "player/controls/look_joystick.h"

namespace game {

void Turret_Vehicle::WhenStarted() {
  // Inactive children are searched too, since the weapon may be hidden until the turret is manned.
  _weapon = GetInChildren<Ulvard::Terrolan::GunWeapon>(Search::WithInactive);
  _startHorRotation = _horizontalRotor->LocalAngles();
  _startVerRotation = _verticalRotor->LocalAngles();
}

void Turret_Vehicle::Activate() {
  _horizontalRotor->SetLocalAngles(_startHorRotation);
  _verticalRotor->SetLocalAngles(_startVerRotation);
  SetManned(true);
  _lookJoystick = Find<LookJoystick>();
}

void Turret_Vehicle::Dectivate() {
  StopShooting();
  SetManned(false);
}

void Turret_Vehicle::SetManned(bool manned) {
  active = manned;
  for (SceneObject& object : Alive(_objectsToActive)) object.SetActive(manned);
  for (SceneObject& object : Alive(_objectsToDeactive)) object.SetActive(!manned);
}

void Turret_Vehicle::EachFrame() {
  if (!active || !_lookJoystick) return;
  const Vec2 look = _lookJoystick->deltaPos * clocks::Delta();
  _horizontalRotor->TurnLocally(AngleAxis(look.x * ROTATE_HOR_SPEED, kUp));
  _verticalRotor->TurnLocally(AngleAxis(-look.y * ROTATE_VER_SPEED, kRight));
}

void Turret_Vehicle::StartShooting() {
  _shootingStarted = true;
  _weapon->StartShooting();
}

void Turret_Vehicle::StopShooting() {
  _shootingStarted = false;
  _weapon->StopShootinig();
}

}  // namespace game
