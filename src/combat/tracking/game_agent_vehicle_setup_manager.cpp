/*
 * Gives a vehicle's trackables and target selectors the team and label of whoever flies it, and
 * puts the first ones back afterwards. Creation collects the trackables and listens to the
 * vehicle's signals. Entering and leaving then run the same two update methods, with a null agent
 * standing for the remembered originals. Mounting a module repeats the selector half alone, for
 * the current pilot.
 */
#include "combat/tracking/game_agent_vehicle_setup_manager.h"

#include "combat/modules/module_mount.h"
#include "combat/targeting/target_selector.h"
#include "combat/vehicles/game_agent.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

void GameAgentVehicleSetupManager::FillFromHierarchy() { vehicle = Get<Vehicle>(); }

void GameAgentVehicleSetupManager::WhenCreated() {
  trackables = GetAllInChildren<Trackable>();
  rootTrackable = Get<Trackable>();
  vehicle->onGameAgentEntered.Listen(*this, &GameAgentVehicleSetupManager::OnVehicleEntered);
  vehicle->onGameAgentExited.Listen(*this, &GameAgentVehicleSetupManager::OnVehicleExited);
  // A turret brings a selector of its own, which must not be left to pick friends.
  for (ModuleMount& mount : Alive(GetAllInChildren<ModuleMount>())) {
    mount.onModuleMounted.Listen(*this, [this] { UpdateTargetSelectors(vehicle->Pilot()); });
  }
}

void GameAgentVehicleSetupManager::RememberOriginals() {
  // Runs from both the start and each entry, and only the first call counts. An agent who enters
  // before the start therefore can't have his own team saved as the original, since entering calls
  // this before it changes anything.
  if (std::exchange(dataInitialized, true)) return;
  const Ref<Trackable> first = ElementOr(trackables, 0);
  if (!first) return;
  originalTeam = first->Team();
  if (const LinkableVariable* label = first->FindVariable(labelKey)) originalLabel = label->StringValue();
}

const Asset<Team>& GameAgentVehicleSetupManager::TeamOf(Ref<GameAgent> agent) const {
  return agent ? agent->team : originalTeam;
}

void GameAgentVehicleSetupManager::UpdateTrackables(Ref<GameAgent> agent) {
  for (Trackable& trackable : Alive(trackables)) trackable.SetTeam(TeamOf(agent));
  if (!overrideRootTrackableLabel || !rootTrackable) return;
  if (LinkableVariable* label = rootTrackable->FindVariable(labelKey))
    label->SetValue(agent ? agent->label : originalLabel);
}

void GameAgentVehicleSetupManager::UpdateTargetSelectors(Ref<GameAgent> agent) {
  const Asset<Team>& team = TeamOf(agent);
  // An agent without a team does not fall back to the original one: the selectors then keep the
  // teams they had.
  if (!team) return;
  for (TargetSelector& selector : Alive(GetAllInChildren<TargetSelector>()))
    selector.selectableTeams = team->hostileTeams;
}

void GameAgentVehicleSetupManager::OnVehicleEntered(Ref<GameAgent> agent) {
  RememberOriginals();
  UpdateTrackables(agent);
  UpdateTargetSelectors(agent);
  if (agent) (agent->isPlayer ? onPlayerEnteredVehicle : onAIEnteredVehicle).Raise();
}

void GameAgentVehicleSetupManager::OnVehicleExited(Ref<GameAgent>) {
  UpdateTrackables(nullptr);
  UpdateTargetSelectors(nullptr);
  onVehicleExited.Raise();
}

}  // namespace game::Ulvard::Terrolan
