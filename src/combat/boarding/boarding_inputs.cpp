/*
 * Reads the boarding and landing keys and passes the presses on. The enter/exit input has the
 * manager move the vehicles and then moves the GameAgent itself, since the manager does not. Both
 * inputs hand over their prompts on each update, before looking at the key, so the text follows
 * the current binding.
 */
#include "combat/boarding/boarding_inputs.h"

#include "combat/boarding/boarding_prompts.h"
#include "combat/boarding/ship_lander.h"
#include "combat/boarding/vehicle_enter_exit_manager.h"
#include "combat/vehicles/game_agent.h"

namespace game::Ulvard::Terrolan {
namespace {

std::string Prompt(const CustomInput& binding, std::string_view action) {
  return fmt::format("PRESS {} TO {}", binding.GetInputAsString(), action);
}

}  // namespace

void PlayerVehicleEnterExitInput::FillFromHierarchy() { gameAgent = Object().Root().GetInChildren<GameAgent>(); }

bool PlayerVehicleEnterExitInput::Initialize(Vehicle& vehicle) { return Require(vehicle, vehicleEnterExitManager); }

void PlayerVehicleEnterExitInput::InputUpdate() {
  VehicleEnterExitManager& manager = *vehicleEnterExitManager;
  if (setEnterExitPrompts) manager.SetPrompts(Prompt(enterExitInput, "ENTER"), Prompt(enterExitInput, "EXIT"));
  if (!enterExitInput.Down()) return;

  const Ref<VehicleEnterExitManager> inReach = ElementOr(manager.EnterableVehicles(), 0);
  // Exiting wins when both are possible and prioritizeExiting is set; otherwise it needs an empty
  // list of vehicles in reach.
  if (manager.CanExitToChild() && (prioritizeExiting || !inReach)) {
    manager.ExitToChild();
    // Child() still names the vehicle here, because ExitToChild keeps the link.
    gameAgent->EnterVehicle(manager.Child()->vehicle);
  } else if (inReach) {
    manager.EnterParent(0);
    gameAgent->EnterVehicle(inReach->vehicle);
  }
}

bool ShipLanderInput::Initialize(Vehicle& vehicle) {
  if (!VehicleInput::Initialize(vehicle)) return false;
  hudShipLander = vehicle.GetInChildren<HUDShipLander>();
  return Require(vehicle, shipLander);
}

void ShipLanderInput::InputUpdate() {
  if (hudShipLander) hudShipLander->SetPrompts(Prompt(landingInput, "LAUNCH"), Prompt(landingInput, "LAND"));
  if (!landingInput.Down()) return;
  // In any state but Landed the key asks to land, and Land ignores that while the ship is already
  // landing or launching.
  if (shipLander->currentState == ShipLander::ShipLanderState::Landed) {
    shipLander->Launch();
  } else {
    shipLander->Land();
  }
}

}  // namespace game::Ulvard::Terrolan
