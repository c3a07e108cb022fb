#pragma once

#include "sandbox/tanks/tank.h"

namespace engine {
class WheelCollider;
}

namespace game {

class VehiclesAntiStuckSystem;

struct wheel {
  Ref<WheelCollider> wheelC;
  Ref<SceneObject> wheelT;  // its model
  bool motorTorque = true;
  bool steering = true;
  float steeringAngle = 20;
  Ref<VehiclesAntiStuckSystem> antiStuck{};  // found at start
};

// A tank on wheels, driven by the axes "Horizontal" and "Vertical". Space brakes.
class VehicleController : public Tank {
 public:
  std::vector<wheel> wheels;

  VehicleController() : Tank(150) {}

 protected:
  void WhenStarted() override;
  void EachStep() override;
  void EachFrame() override;
};

}  // namespace game
