#pragma once

#include "combat/menus/buttons_list_manager.h"
#include "combat/menus/menu_items.h"

namespace game::Ulvard::Terrolan {

class LoadoutDisplayManager;
class Module;
class ModuleMount;
class ModuleStatsController;
class PlayerItemManager;
class Vehicle;
class VehicleStatsController;

// A button for each module of the catalogue, with its picture.
class LoadoutModuleMenuController : public ButtonsListManager {
 public:
  void List(const Refs<Module>& modules);
};

// A button for each mount of one vehicle.
class LoadoutModuleMountMenuController : public ButtonsListManager {
 public:
  void List(const Refs<ModuleMount>& mounts);
};

// The screen on which the player chooses a vehicle, and then a module for each of its mounts. The choice of vehicle
// is stored at once, and the loadouts when the mission starts.
class LoadoutManager : public Component {
 public:
  enum class LoadoutMenuState { VehicleSelection, ModuleSelection };

  Ref<PlayerItemManager> itemManager;
  Ref<SceneObject> moduleSelectionUI, shipSelectionUI, blackout;
  std::string missionSceneName = "MRV_SpaceCombat";
  Ref<LoadoutDisplayManager> displayManager;
  Ref<LoadoutModuleMenuController> moduleMenuController;
  Ref<LoadoutModuleMountMenuController> mountMenuController;
  Ref<VehicleStatsController> vehicleStatsController;
  Ref<ModuleStatsController> moduleStatsController;
  Ref<SoundSource> menuClickAudio;  // for buttons to play

  const Refs<Vehicle>& DisplayVehicles() const { return displayVehicles; }
  LoadoutMenuState MenuState() const { return menuState; }
  int SelectedVehicleIndex() const { return selectedVehicleIndex; }
  int SelectedModuleMountIndex() const { return selectedModuleMountIndex; }
  Ref<Vehicle> SelectedVehicle() const { return ElementOr(displayVehicles, selectedVehicleIndex); }
  Ref<ModuleMount> SelectedMount() const;

  // Shows the stored vehicle, or else the first.
  void OpenMenu();
  void SetMenuState(LoadoutMenuState state);
  void SetMenuState(int state) { SetMenuState(static_cast<LoadoutMenuState>(state)); }
  void CycleMenuState(bool forward);

  // Ignores an index outside the catalogue.
  void SelectVehicle(int index);
  void CycleVehicleSelection(bool forward);
  void SelectModuleMount(int index);
  // By its index in the catalogue; -1 empties the mount.
  void SelectModule(int templateIndex);
  void ClearModuleMount() { SelectModule(kNoItem); }
  // These two act only while modules are being chosen.
  void CycleModuleMount(bool forward, bool wrap);
  void CycleModule(bool forward, bool wrap);

  void StartMission();

 protected:
  void WhenStarted() override;

 private:
  void InitializeMenu();
  bool IsChoosingModules() const { return menuState == LoadoutMenuState::ModuleSelection; }
  void UpdateFocus();

  Refs<Vehicle> displayVehicles;
  LoadoutMenuState menuState = LoadoutMenuState::VehicleSelection;
  int selectedVehicleIndex = kNoItem;
  int selectedModuleMountIndex = kNoItem;
  int focusedModuleItemIndex = kNoItem;
  std::vector<int> selectableModuleIndexes;
};

}  // namespace game::Ulvard::Terrolan
