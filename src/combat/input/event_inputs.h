#pragma once

#include "combat/input/vehicle_input.h"

namespace game::Ulvard::Terrolan {

// A binding and the events that it raises.
struct CustomInputEventItem {
  CustomInput customInput;
  Signal<> onInputDown, onInputUp;
  Signal<float> onInputAxis;

  void ProcessEvents() const;
};

// Turns bindings into events for a recipe to wire.
class CustomInputGeneric : public GeneralInput {
 public:
  std::vector<CustomInputEventItem> inputItems;

 protected:
  void InputUpdate() override;
};

// Turns bindings into events while it has a vehicle. Here an axis only reports its value, and is no button.
class CustomVehicleInput : public VehicleInput {
 public:
  std::vector<CustomInputEventItem> inputItems;

 protected:
  void InputUpdate() override;
};

}  // namespace game::Ulvard::Terrolan
