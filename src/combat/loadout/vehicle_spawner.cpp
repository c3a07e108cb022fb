/*
 * Creates the vehicle for a mission, either from a fixed prefab or from the stored choice and
 * loadout, and places it at the spawn point. A loadout vehicle is named and armed before it is
 * handed back. Then the child vehicle is attached, the occupant enters, and the event is raised
 * last, so listeners receive a vehicle that is already set up. If no vehicle can be made, all of
 * these steps are skipped.
 */
#include "combat/loadout/vehicle_spawner.h"

#include "combat/boarding/vehicle_enter_exit_manager.h"
#include "combat/loadout/player_data.h"
#include "combat/modules/module_mount.h"
#include "combat/vehicles/game_agent.h"
#include "combat/vehicles/game_agent_manager.h"
#include "combat/vehicles/vehicle.h"
#include "engine/scene/template.h"

namespace game::Ulvard::Terrolan {
namespace {

// A loadout of nothing at all gives the mounts their defaults.
void Arm(Vehicle& vehicle, const std::vector<int>& loadout, const Refs<Module>& prefabs) {
  // True for an empty list too. The loadout -1, -1 gives all mounts their defaults, whereas 2, -1
  // arms the first mount and leaves the second empty.
  const bool bare = std::ranges::all_of(loadout, [](int entry) { return entry == PlayerData::kNothing; });
  const Refs<ModuleMount> mounts = vehicle.ModuleMounts();
  for (int index = 0; index < Count(mounts); ++index) {
    ModuleMount& mount = *mounts[index];
    if (bare) {
      mount.createDefaultModulesAtStart = true;
      mount.CreateDefaultModules();
    } else if (const Ref<Module> prefab = ElementOr(prefabs, ElementOr(loadout, index, PlayerData::kNothing))) {
      // Each mount gets its own instance, attached to the mount's object, so the template in the
      // catalogue is not the one being mounted.
      mount.AddModule(Instantiate(prefab, {.parent = mount.Object()}), true);
    }
  }
}

}  // namespace

void VehicleSpawner::WhenStarted() {
  if (spawnAtStart) Spawn();
}

void VehicleSpawner::Spawn() {
  const Ref<Vehicle> vehicle = vehicleSpawnType == VehicleSpawnType::Prefab ? Place(vehiclePrefab) : SpawnFromLoadout();
  if (!vehicle) return;
  SeatChild(*vehicle);
  // Without an occupant the vehicle stays in the scene unpiloted, and the event is still raised.
  if (const Ref<GameAgent> occupant = Occupant()) occupant->EnterVehicle(vehicle);
  onVehicleSpawned.Raise(vehicle);
}

Ref<Vehicle> VehicleSpawner::Place(Ref<Vehicle> prefab) const {
  return prefab ? Instantiate(prefab, {vehicleSpawnPoint->Position(), vehicleSpawnPoint->Rotation()}) : nullptr;
}

Ref<Vehicle> VehicleSpawner::SpawnFromLoadout() const {
  if (!itemManager) return nullptr;
  // With no stored choice the index is -1, which becomes 0, the same vehicle the loadout screen
  // falls back to.
  const int index = std::max(PlayerData::GetSelectedVehicleIndex(*itemManager), 0);
  const Ref<Vehicle> vehicle = Place(ElementOr(itemManager->vehicles, index));
  // Also covers an empty catalogue, so the loadout below is only read for an index that has a
  // vehicle.
  if (!vehicle) return nullptr;
  vehicle->Object().name = vehicleName;
  Arm(*vehicle, PlayerData::GetModuleLoadout(index, *itemManager), itemManager->modulePrefabs);
  return vehicle;
}

void VehicleSpawner::SeatChild(Vehicle& vehicle) const {
  const Ref<VehicleEnterExitManager> hatch = vehicle.Get<VehicleEnterExitManager>();
  // The child is attached only if the new vehicle has an enter and exit manager and the child
  // accepts it; otherwise the spawn goes on without it.
  if (startingChildVehicle && hatch && startingChildVehicle->CanEnter(*hatch)) hatch->SetChild(startingChildVehicle);
}

Ref<GameAgent> VehicleSpawner::Occupant() const {
  // The scene's agent is used as it is, while a template is instantiated at the origin, from where
  // Spawn puts it into the vehicle. The remaining type takes the agent that has the focus.
  if (startingOccupantType == VehicleOccupantType::Scene) return startingOccupant;
  if (startingOccupantType == VehicleOccupantType::SpawnFromPrefab)
    return startingOccupant ? Instantiate(startingOccupant, {kZero, kNoRotation}) : nullptr;
  const Ref<GameAgentManager> agents = GameAgentManager::Instance();
  const Ref<GameAgent> focused = agents ? agents->FocusedGameAgent() : nullptr;
  if (!focused) log::Error("No focused game agent exists to enter the spawned vehicle.");
  return focused;
}

}  // namespace game::Ulvard::Terrolan
