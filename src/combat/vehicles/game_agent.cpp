/*
 * Moves an agent between vehicles while keeping the vehicle's occupants, the input scripts and the
 * destruction listener in step. Changes of vehicle go through EnterVehicle, which leaves the old
 * one before boarding the new.
 */
#include "combat/vehicles/game_agent.h"

#include "combat/input/vehicle_input.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

void GameAgent::WhenCreated() {
  vehicleInputs = GetAllInChildren<VehicleInput>();
  onDied.Listen(*this, &GameAgent::UnbindInputs);
}

void GameAgent::WhenStarted() {
  if (!vehicle && startingVehicle) EnterVehicle(startingVehicle);
}

void GameAgent::EnterVehicle(Ref<Terrolan::Vehicle> newVehicle) {
  // Tests the flag rather than the reference, so that a vehicle which has since vanished is still
  // left properly: the inputs are unbound and the exit event is raised, with an empty vehicle.
  if (isInVehicle) Leave();
  vehicle = newVehicle;
  isInVehicle = static_cast<bool>(vehicle);
  if (isInVehicle) Board();
  onEnteredVehicle.Raise(vehicle);
}

void GameAgent::Board() {
  const Ref<Terrolan::Vehicle> boarded = vehicle;
  boarded->OnEntered(*this);
  boarded->onDestroyed.Listen(*this, &GameAgent::Kill);
  bool accepted = false;
  for (VehicleInput& input : Alive(vehicleInputs)) {
    input.SetVehicle(boarded);
    accepted |= input.Initialized();
  }
  if (accepted) return;
  log::Warning(
      "No compatible input scripts found for the {} vehicle in the {} Game Agent's hierarchy. Please add one or more "
      "to control vehicle functionality.",
      boarded->Object().name, Object().name);
}

void GameAgent::Leave() {
  const Ref<Terrolan::Vehicle> left = vehicle;
  // Inputs let go before the vehicle hears of the exit.
  UnbindInputs();
  if (left) {
    left->OnExited(*this);
    left->onDestroyed.Forget(*this);
  }
  onExitedVehicle.Raise(left);
}

void GameAgent::UnbindInputs() {
  for (VehicleInput& input : Alive(vehicleInputs)) input.SetVehicle(nullptr);
}

void GameAgent::Kill() {
  isDead = true;
  // UnbindInputs listens to this event, which is how death takes away control.
  onDied.Raise();
}

void GameAgent::Revive() {
  // Leaves first, so listeners to the exit still see the agent as dead.
  EnterVehicle(nullptr);
  isDead = false;
  onRevived.Raise();
}

Getter GameAgent::FindGetter(std::string_view name) {
  if (name == "IsDead") return [this](const GetterValue&) { return IsDead(); };
  return nullptr;
}

}  // namespace game::Ulvard::Terrolan
