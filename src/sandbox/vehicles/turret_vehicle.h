#pragma once

#include "app/game.h"

namespace game::Ulvard::Terrolan {
class GunWeapon;
}

namespace game {

class LookJoystick;

// The sandbox's mounted gun. While the player mans it, its two rotors follow the look area, without limits, and its
// gun fires for as long as the fire button is held.
class Turret_Vehicle : public Component {
 public:
  // Degrees per second for each unit of the look delta.
  static constexpr float ROTATE_HOR_SPEED = 5;
  static constexpr float ROTATE_VER_SPEED = 5;

  Refs<SceneObject> _objectsToActive, _objectsToDeactive;  // shown, and hidden, while it is manned
  Ref<SceneObject> _horizontalRotor, _verticalRotor;

  // For ViewController to call. Each entry finds the gun pointing as it was built.
  void Activate();
  void Dectivate();
  bool Active() const { return active; }

  void StartShooting();
  void StopShooting();
  bool IsShooting() const { return _shootingStarted; }

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void SetManned(bool manned);

  bool active = false;
  bool _shootingStarted = false;
  Ref<Ulvard::Terrolan::GunWeapon> _weapon;
  Ref<LookJoystick> _lookJoystick;
  Vec3 _startHorRotation, _startVerRotation;
};

}  // namespace game
