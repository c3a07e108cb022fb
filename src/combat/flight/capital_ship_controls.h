#pragma once

#include "combat/ai/pid_controller.h"
#include "combat/input/custom_input.h"
#include "combat/input/vehicle_input.h"

namespace game::Ulvard::Terrolan {

class VehicleEngines3D;

// Flies a capital ship like a boat: the player turns, strafes and throttles it, and it keeps itself level.
class PlayerCapitalShipFlightControls : public VehicleInput {
 public:
  CustomInput yawInput{"Capital Ships", "Rotate Horizontally", "Roll"};
  CustomInput throttleUpInput{"Capital Ships", "Throttle Up", Key::Z};
  CustomInput throttleDownInput{"Capital Ships", "Throttle Down", Key::X};
  CustomInput strafeVerticalInput{"Capital Ships", "Strafe Vertical", "Strafe Vertical"};
  CustomInput strafeHorizontalInput{"Capital Ships", "Strafe Horizontal", "Strafe Horizontal"};
  CustomInput boostInput{"Capital Ships", "Boost", Key::Tab};
  float throttleSensitivity = 0.5f;  // per second
  ShipPIDController shipPIDController;

  void ListBindings(std::vector<ListedBinding>& bindings) const override;

 protected:
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;

 private:
  Vec3 LevellingInputs();

  Ref<VehicleEngines3D> engines;
};

}  // namespace game::Ulvard::Terrolan
