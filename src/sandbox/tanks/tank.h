#pragma once

#include "app/game.h"

namespace engine {
class Body;
class SoundSource;
}  // namespace engine

namespace game {

class GunsController;
class TurretController;

// What tracked and wheeled tanks share. It sits on the root, beside the body, the engine's sound, the gun and the
// turret.
class Tank : public Component {
 public:
  bool controlVehicle = false;  // the player drives it
  Vec3 centerOfMass{0, -1, 0};
  // For each wheel, in N m.
  float maxBrakeTorque = 1000;
  float motorForce = 1500;
  // In km/h. From its top speed on, the motor gives nothing.
  float topSpeed;
  float currentSpeed = 0;

 protected:
  explicit Tank(float topSpeed) : topSpeed(topSpeed) {}

  void WhenStarted() override;
  // The engine, the gun and the turret are on while it is driven.
  void FollowDriver() const;
  void MeasureSpeed();
  float MotorTorque() const { return currentSpeed < topSpeed ? motorForce * m_verticalInput : 0; }

  Ref<Body> rb;
  Ref<SoundSource> aSource;
  Ref<GunsController> gunsController;
  Ref<TurretController> turretController;
  float m_horizontalInput = 0, m_verticalInput = 0;
};

}  // namespace game
