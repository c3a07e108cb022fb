#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

class GameAgent;
class PlayerItemManager;
class Vehicle;
class VehicleEnterExitManager;

using OnVehicleSpawnedEventHandler = Signal<Ref<Vehicle>>;

// Brings the player's vehicle into a mission, armed as the loadout screen left it, and puts a pilot in it.
class VehicleSpawner : public Component {
 public:
  enum class VehicleSpawnType { Loadout, Prefab };
  enum class VehicleOccupantType { Scene, SpawnFromPrefab, GameAgentManagerFocusedGameAgent };

  bool spawnAtStart = true;
  VehicleSpawnType vehicleSpawnType = VehicleSpawnType::Loadout;
  Ref<SceneObject> vehicleSpawnPoint;
  std::string vehicleName = "PlayerVehicle";          // for a vehicle of the loadout
  Ref<VehicleEnterExitManager> startingChildVehicle;  // what the pilot steps out as
  Ref<PlayerItemManager> itemManager;
  Ref<Vehicle> vehiclePrefab;
  VehicleOccupantType startingOccupantType = VehicleOccupantType::Scene;
  Ref<GameAgent> startingOccupant;  // an agent of the scene, or a template
  OnVehicleSpawnedEventHandler onVehicleSpawned;

  void Spawn();

 protected:
  void WhenStarted() override;

 private:
  Ref<Vehicle> Place(Ref<Vehicle> prefab) const;
  Ref<Vehicle> SpawnFromLoadout() const;
  void SeatChild(Vehicle& vehicle) const;
  Ref<GameAgent> Occupant() const;
};

}  // namespace game::Ulvard::Terrolan
