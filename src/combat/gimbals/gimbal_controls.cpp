/*
 * Turns the two look axes into steps of the gimbal at each input update, and needs a gimbal
 * controller to initialize.
 */
#include "combat/gimbals/gimbal_controls.h"

#include "combat/gimbals/gimbal_controller.h"

namespace game::Ulvard::Terrolan {

bool GimbalControls::Initialize(Vehicle& vehicle) {
  return VehicleInput::Initialize(vehicle) && Require(vehicle, gimbalController);
}

void GimbalControls::InputUpdate() {
  const float fullTurn = gimbalRotationSpeed * clocks::Delta();
  // Rotate counts downwards, hence the minus. At 100 degrees per second, a frame of 0.02 seconds
  // turns 2 degrees.
  gimbalController->Rotate(horizontalRotationInputAxis.FloatValue() * fullTurn,
                           -verticalRotationInputAxis.FloatValue() * fullTurn);
}

void GimbalControls::ListBindings(std::vector<ListedBinding>& bindings) const {
  bindings.insert(bindings.end(), {horizontalRotationInputAxis.Listed(), verticalRotationInputAxis.Listed()});
}

}  // namespace game::Ulvard::Terrolan
