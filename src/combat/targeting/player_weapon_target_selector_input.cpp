/*
 * Turns key presses into calls on the target selector of the vehicle's weapons, which is looked up
 * once at initialization.
 */
#include "combat/targeting/player_weapon_target_selector_input.h"

#include "combat/targeting/target_selector.h"
#include "combat/weapons/weapons.h"

namespace game::Ulvard::Terrolan {

bool PlayerWeaponTargetSelectorInput::Initialize(Vehicle& vehicle) {
  Ref<Weapons> weapons;
  if (!VehicleInput::Initialize(vehicle) || !Require(vehicle, weapons)) return false;
  weaponTargetSelector = weapons->weaponsTargetSelector;
  // InputUpdate uses the selector without a check, so initialization succeeds only when there is
  // one.
  return static_cast<bool>(weaponTargetSelector);
}

void PlayerWeaponTargetSelectorInput::InputUpdate() {
  // The keys are tested independently, so several pressed in one frame all act, in this order.
  if (nextTargetInput.Down()) weaponTargetSelector->Cycle(true);
  if (previousTargetInput.Down()) weaponTargetSelector->Cycle(false);
  if (nearestTargetInput.Down()) weaponTargetSelector->SelectNearest();
  if (frontTargetInput.Down()) weaponTargetSelector->SelectFront();
}

void PlayerWeaponTargetSelectorInput::ListBindings(std::vector<ListedBinding>& bindings) const {
  bindings.insert(bindings.end(), {nextTargetInput.Listed(), previousTargetInput.Listed(), nearestTargetInput.Listed(),
                                   frontTargetInput.Listed()});
}

}  // namespace game::Ulvard::Terrolan
