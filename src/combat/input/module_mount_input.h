#pragma once

#include "combat/input/vehicle_input.h"

namespace game::Ulvard::Terrolan {

struct ModuleSelectionInput {
  int moduleIndex = 0;
  CustomInput input;
};

// Lets the pilot cycle through, or pick among, the modules of every mount with a given ID.
class ModuleMountInput : public VehicleInput {
 public:
  std::string moduleMountID;
  CustomInput cycleForwardInput, cycleBackwardInput;
  std::vector<ModuleSelectionInput> moduleSelectionInputs;

  void Cycle(bool forward);
  void ListBindings(std::vector<ListedBinding>& bindings) const override;

 protected:
  bool Initialize(Vehicle& newVehicle) override;
  void InputUpdate() override;

 private:
  Refs<ModuleMount> MatchingMounts() const;

  Ref<Vehicle> vehicle;
};

}  // namespace game::Ulvard::Terrolan
