#pragma once

#include "app/game.h"

namespace engine {
class Body;
class Text;
}  // namespace engine

namespace game::Ulvard::Terrolan {
class GunWeapon;
}

namespace game {

class DynamicJoystick;
class LookJoystick;

// The sandbox's little spaceship. It hovers where it is left; with the player aboard, the stick thrusts, the look area
// steers and the fire button works its gun. Only its body's drag slows it down.
class StartShip_Vehicle : public Component {
 public:
  static constexpr float MOVE_SPEED = 45;             // m/s²
  static constexpr float ROTATION_SPEED = 8;          // degrees per second for each unit of the look delta
  static constexpr float ROTATION_AR_AXIS_SPEED = 2;  // rad/s²

  Refs<SceneObject> _objectsToActive;  // shown while it is occupied
  Ref<SceneObject> _playerRoot;        // the seat
  Ref<Text> _healthLabel;
  float _health = 100;

  // For ViewController to call.
  void Activate();
  void Dectivate();
  bool Active() const { return active; }

  void StartShooting() { _shootingStarted = true; }
  void StopShooting() { _shootingStarted = false; }
  // One frame's worth of roll.
  void RotateAroundAxis(bool right);

  void Damage(float size);
  // Takes the player with it, if aboard.
  void DestroyMe();

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void Fly();
  Routine KeepFiring();
  void ShowHealth();

  bool active = false;
  bool wrecked = false;
  bool _shootingStarted = false;
  Ref<DynamicJoystick> _moveJoystick;
  Ref<LookJoystick> _lookJoystick;
  Ref<Ulvard::Terrolan::GunWeapon> _weapon;
  Ref<Body> _rigidbody;
};

}  // namespace game
