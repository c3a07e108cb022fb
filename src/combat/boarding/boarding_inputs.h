#pragma once

#include "combat/input/custom_input.h"
#include "combat/input/vehicle_input.h"

namespace game::Ulvard::Terrolan {

class HUDShipLander;
class ShipLander;
class VehicleEnterExitManager;

// One key that takes the player into the first vehicle in reach, or back out into the one that they came in.
class PlayerVehicleEnterExitInput : public VehicleInput {
 public:
  Ref<GameAgent> gameAgent;
  bool prioritizeExiting = true;  // when it could do either
  bool setEnterExitPrompts = true;
  CustomInput enterExitInput{"General Vehicle Controls", "Enter/Exit Vehicle", Key::F};

  void FillFromHierarchy();
  void ListBindings(std::vector<ListedBinding>& bindings) const override {
    bindings.push_back(enterExitInput.Listed());
  }

 protected:
  // Accepts any class of vehicle.
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;

 private:
  Ref<VehicleEnterExitManager> vehicleEnterExitManager;
};

// One key that lands a ship and launches it.
class ShipLanderInput : public VehicleInput {
 public:
  CustomInput landingInput{"General Controls", "Land/Take Off", Key::L};

  void ListBindings(std::vector<ListedBinding>& bindings) const override { bindings.push_back(landingInput.Listed()); }

 protected:
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;

 private:
  Ref<ShipLander> shipLander;
  Ref<HUDShipLander> hudShipLander;
};

}  // namespace game::Ulvard::Terrolan
