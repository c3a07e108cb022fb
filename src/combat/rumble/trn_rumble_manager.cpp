/*
 * Makes the rumble listener follow an agent from vehicle to vehicle through its onEnteredVehicle
 * signal.
 */
#include "combat/rumble/trn_rumble_manager.h"

#include "combat/vehicles/game_agent.h"
#include "combat/vehicles/game_agent_manager.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

void TRNRumbleManager::WhenCreated() {
  RumbleManager::WhenCreated();
  if (!listener && !listenerGameAgent && setFirstPlayerAsListener) listenerGameAgent = FindFirstPlayer();
  if (listenerGameAgent) SetListener(listenerGameAgent);
}

void TRNRumbleManager::SetListener(Ref<GameAgent> agent) {
  // The old agent has to be let go before the field is overwritten, or its later changes of
  // vehicle would still move the listener.
  if (listenerGameAgent) listenerGameAgent->onEnteredVehicle.Forget(*this);
  listenerGameAgent = agent;
  if (agent) agent->onEnteredVehicle.Listen(*this, [this](Ref<Vehicle> vehicle) { SetListener(vehicle); });
}

void TRNRumbleManager::SetListener(Ref<Vehicle> vehicle) { listener = vehicle ? &vehicle->Object() : nullptr; }

}  // namespace game::Ulvard::Terrolan
