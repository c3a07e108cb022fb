#pragma once

#include "combat/input/vehicle_input.h"

namespace game::Ulvard::Terrolan {

class TargetSelector;

// The player's keys for choosing what the vehicle's weapons aim at.
class PlayerWeaponTargetSelectorInput : public VehicleInput {
 public:
  // The keys that bear > and <.
  CustomInput nextTargetInput{"Target Selection", "Next", Key::Period};
  CustomInput previousTargetInput{"Target Selection", "Previous", Key::Comma};
  CustomInput nearestTargetInput{"Target Selection", "Nearest", Key::N};
  CustomInput frontTargetInput{"Target Selection", "Front", Key::M};

  void ListBindings(std::vector<ListedBinding>& bindings) const override;

 protected:
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;

 private:
  Ref<TargetSelector> weaponTargetSelector;
};

}  // namespace game::Ulvard::Terrolan
