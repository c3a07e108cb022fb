/*
 * Turns key presses into module changes on the mounts of the bound vehicle that carry the
 * configured ID. The mounts are looked up again for each press, so none are cached, and one press
 * acts on all that match.
 */
#include "combat/input/module_mount_input.h"

#include "combat/modules/module_mount.h"

namespace game::Ulvard::Terrolan {

bool ModuleMountInput::Initialize(Vehicle& newVehicle) {
  if (!VehicleInput::Initialize(newVehicle)) return false;
  // Kept after the class check, so a rejected vehicle does not get here.
  vehicle = newVehicle;
  return true;
}

void ModuleMountInput::InputUpdate() {
  if (cycleForwardInput.Down()) Cycle(true);
  if (cycleBackwardInput.Down()) Cycle(false);
  for (const ModuleSelectionInput& selection : moduleSelectionInputs) {
    if (!selection.input.Down()) continue;
    // The same index goes to each mount, whatever modules that mount holds.
    for (ModuleMount& mount : Alive(MatchingMounts())) mount.MountModule(selection.moduleIndex);
  }
}

void ModuleMountInput::Cycle(bool forward) {
  for (ModuleMount& mount : Alive(MatchingMounts())) mount.Cycle(forward);
}

Refs<ModuleMount> ModuleMountInput::MatchingMounts() const {
  if (!vehicle) return {};
  Refs<ModuleMount> mounts = vehicle->ModuleMounts();
  // Drops empty entries first, since the ID test reads through the reference.
  std::erase_if(mounts, [&](Ref<ModuleMount> mount) { return !mount || mount->m_ID != moduleMountID; });
  return mounts;
}

void ModuleMountInput::ListBindings(std::vector<ListedBinding>& bindings) const {
  bindings.insert(bindings.end(), {cycleForwardInput.Listed(), cycleBackwardInput.Listed()});
}

}  // namespace game::Ulvard::Terrolan
