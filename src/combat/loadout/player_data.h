#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

class Module;
class Vehicle;

// The templates that a player may choose from. Stored choices are indexes into these lists.
class PlayerItemManager : public Component {
 public:
  Refs<Vehicle> vehicles;
  Refs<Module> modulePrefabs;

  // Of the first template with that module's ID; -1 when there is none.
  int TemplateIndexOf(const Module& module) const;
};

// The stored choice of vehicle, and a loadout for each vehicle: a module's index for each of its mounts, such as
// "2 0 -1". Whatever is stored, what is read fits the catalogue.
struct PlayerData {
  static constexpr int kNothing = -1;

  static void SaveSelectedVehicleIndex(int index);
  static int GetSelectedVehicleIndex(const PlayerItemManager& itemManager);

  static void SaveModuleLoadout(Vehicle& vehicle, int vehicleIndex, const PlayerItemManager& itemManager);
  // One entry for each mount; the mounts' defaults if nothing is stored.
  static std::vector<int> GetModuleLoadout(int vehicleIndex, const PlayerItemManager& itemManager);
};

}  // namespace game::Ulvard::Terrolan
