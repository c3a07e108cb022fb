#pragma once

#include "combat/input/vehicle_input.h"

namespace game::Ulvard::Terrolan {

class GimbalController;

// Lets the pilot swing a vehicle's gimbal, as on a manned gun.
class GimbalControls : public VehicleInput {
 public:
  float gimbalRotationSpeed = 100;  // degrees per second at full axis
  CustomInput horizontalRotationInputAxis{"Gimballed Vehicles", "Look Horizontal", "Mouse X"};
  CustomInput verticalRotationInputAxis{"Gimballed Vehicles", "Look Vertical", "Mouse Y"};

  void ListBindings(std::vector<ListedBinding>& bindings) const override;

 protected:
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;

 private:
  Ref<GimbalController> gimbalController;
};

}  // namespace game::Ulvard::Terrolan
