/*
 * Turns the player's presses and releases into starts and stops of the vehicle's numbered
 * triggers.
 */
#include "combat/triggers/player_triggerables_input.h"

#include "combat/triggers/triggerables_manager.h"

namespace game::Ulvard::Terrolan {

void PlayerTriggerablesInput::SetVehicle(Ref<Vehicle> vehicle) {
  // Must come before the reference is cleared, since releasing does nothing without a manager and
  // the old vehicle's triggers would stay held.
  ReleaseTriggers();
  triggerablesManager = nullptr;
  VehicleInput::SetVehicle(vehicle);
}

bool PlayerTriggerablesInput::Initialize(Vehicle& vehicle) {
  return VehicleInput::Initialize(vehicle) && Require(vehicle, triggerablesManager);
}

void PlayerTriggerablesInput::DisableInput() {
  VehicleInput::DisableInput();
  ReleaseTriggers();
}

void PlayerTriggerablesInput::InputUpdate() {
  for (const TriggerInput& trigger : triggerInputs) {
    // If a press and a release are reported in the same update, both are passed on, the start
    // first, so the trigger isn't left held.
    if (trigger.inputSettings.Down()) TriggerDown(trigger.triggerIndex);
    if (trigger.inputSettings.Up()) TriggerUp(trigger.triggerIndex);
  }
}

void PlayerTriggerablesInput::TriggerDown(int triggerIndex) {
  if (triggerablesManager) triggerablesManager->StartTriggeringAtIndex(triggerIndex);
}

void PlayerTriggerablesInput::TriggerUp(int triggerIndex) {
  if (triggerablesManager) triggerablesManager->StopTriggeringAtIndex(triggerIndex);
}

void PlayerTriggerablesInput::ReleaseTriggers() {
  if (triggerablesManager) triggerablesManager->StopTriggeringAll();
}

}  // namespace game::Ulvard::Terrolan
