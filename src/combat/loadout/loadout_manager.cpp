/*
 * Drives the loadout screen by passing each choice down a chain: a new vehicle lists its mounts
 * and selects the first, a selected mount works out which modules it can take, and the chosen
 * module is mounted on the display copy and described. The selection indexes are shared by all
 * these steps, so each step stores its own index before calling the next. Setup has to come before
 * the first selection, because it fills the list of display vehicles and the lists given to the
 * stats panels. Loadouts live only on the display copies until the mission starts.
 */
#include "combat/loadout/loadout_manager.h"

#include "combat/loadout/loadout_display.h"
#include "combat/loadout/player_data.h"
#include "combat/loadout/stats_controllers.h"
#include "combat/modules/module_mount.h"
#include "engine/scene/scenes.h"

namespace game::Ulvard::Terrolan {

void LoadoutModuleMenuController::List(const Refs<Module>& modules) {
  SetNumButtons(Count(modules));
  for (int index = 0; index < Count(modules); ++index) {
    // A null module still uses up its button, so that a button's index stays equal to the module's
    // index in the catalogue. SelectModule relies on this when a button reports its index.
    if (!modules[index]) continue;
    ButtonControllers()[index]->SetText(modules[index]->label);
    ButtonControllers()[index]->SetIcon(ElementOr(modules[index]->sprites, 0));
  }
}

void LoadoutModuleMountMenuController::List(const Refs<ModuleMount>& mounts) {
  SetVisibleButtons({});
  SetNumButtons(Count(mounts));
  for (int index = 0; index < Count(mounts); ++index) ButtonControllers()[index]->SetText(mounts[index]->label);
}

void LoadoutManager::WhenStarted() {
  InitializeMenu();
  OpenMenu();
}

void LoadoutManager::InitializeMenu() {
  displayVehicles = displayManager->AddDisplayVehicles(itemManager->vehicles, *itemManager);
  blackout->SetActive(false);
  // No vehicle is selected yet, so this only shows the right panel and clears the focus.
  SetMenuState(LoadoutMenuState::VehicleSelection);
  mountMenuController->onButtonSelected.Listen(*this, &LoadoutManager::SelectModuleMount);
  moduleMenuController->List(itemManager->modulePrefabs);
  moduleMenuController->onButtonSelected.Listen(*this, &LoadoutManager::SelectModule);
  vehicleStatsController->SetVehiclesList(itemManager->vehicles);
  moduleStatsController->SetModulesList(itemManager->modulePrefabs);
}

void LoadoutManager::OpenMenu() {
  const int stored = PlayerData::GetSelectedVehicleIndex(*itemManager);
  // With nothing stored the index is -1 and the first vehicle is shown. If there are no vehicles
  // at all, SelectVehicle ignores the 0 as well.
  SelectVehicle(HasIndex(displayVehicles, stored) ? stored : 0);
}

Ref<ModuleMount> LoadoutManager::SelectedMount() const {
  return SelectedVehicle() ? ElementOr(SelectedVehicle()->ModuleMounts(), selectedModuleMountIndex) : nullptr;
}

void LoadoutManager::SetMenuState(LoadoutMenuState state) {
  menuState = state;
  shipSelectionUI->SetActive(!IsChoosingModules());
  moduleSelectionUI->SetActive(IsChoosingModules());
  // Comes after menuState is set, since the focus depends on it: a mount while modules are being
  // chosen, otherwise none.
  UpdateFocus();
}

// The two states do not wrap round: going forward from module selection, or back from vehicle
// selection, changes nothing.
void LoadoutManager::CycleMenuState(bool forward) {
  const auto next = forward ? LoadoutMenuState::ModuleSelection : LoadoutMenuState::VehicleSelection;
  if (next != menuState) SetMenuState(next);
}

void LoadoutManager::UpdateFocus() {
  displayManager->FocusModuleMount(IsChoosingModules() ? SelectedMount() : nullptr);
}

void LoadoutManager::SelectVehicle(int index) {
  if (index == selectedVehicleIndex || !HasIndex(displayVehicles, index)) return;
  // The new index must be in place before the lines below, as SelectedVehicle() reads it. The old
  // one is kept for the display.
  const int previous = std::exchange(selectedVehicleIndex, index);
  PlayerData::SaveSelectedVehicleIndex(index);
  displayManager->OnVehicleSelection(index, previous);
  vehicleStatsController->ShowStats(*SelectedVehicle());
  const Refs<ModuleMount> mounts = SelectedVehicle()->ModuleMounts();
  mountMenuController->List(mounts);
  // A vehicle without mounts still passes through here with -1, which clears the modules left over
  // from the previous vehicle and switches the module panel off.
  SelectModuleMount(mounts.empty() ? kNoItem : 0);
}

void LoadoutManager::CycleVehicleSelection(bool forward) {
  SelectVehicle(SteppedIndex(selectedVehicleIndex, Count(displayVehicles), forward, true));
}

void LoadoutManager::SelectModuleMount(int index) {
  selectedModuleMountIndex = index;
  mountMenuController->SetButtonSelected(index);
  // This list holds catalogue indexes, not positions within the mount. If a mount holds copies of
  // templates 4 and 7 and the second is mounted, the list becomes 4, 7 and SelectModule receives
  // 7.
  selectableModuleIndexes.clear();
  int mounted = kNoItem;
  if (const Ref<ModuleMount> mount = SelectedMount()) {
    for (const Module& held : Alive(mount->Modules()))
      selectableModuleIndexes.push_back(itemManager->TemplateIndexOf(held));
    mounted = ElementOr(selectableModuleIndexes, mount->MountedModuleIndex(), kNoItem);
  }
  moduleMenuController->SetVisibleButtons(selectableModuleIndexes);
  SelectModule(mounted);
  UpdateFocus();
}

void LoadoutManager::SelectModule(int templateIndex) {
  focusedModuleItemIndex = templateIndex;
  moduleMenuController->SetButtonSelected(templateIndex);
  const Ref<ModuleMount> mount = SelectedMount();
  if (mount && templateIndex == kNoItem) mount->MountModule(ModuleMount::kNone);
  // The mount is addressed by module ID, because its own modules are numbered differently from the
  // catalogue. An index without a prefab mounts nothing here.
  if (const Ref<Module> prefab = ElementOr(itemManager->modulePrefabs, templateIndex); mount && prefab)
    mount->MountModule(prefab->m_ID);
  // Asks the mount what it now carries instead of assuming the request succeeded, so the panel
  // describes the module that is really mounted.
  const Ref<Module> mounted = mount ? mount->MountedModule() : nullptr;
  moduleStatsController->SetActivated(static_cast<bool>(mounted));
  if (mounted) moduleStatsController->ShowStats(*mounted);
}

void LoadoutManager::CycleModuleMount(bool forward, bool wrap) {
  if (!IsChoosingModules() || !SelectedVehicle()) return;
  const int count = Count(SelectedVehicle()->ModuleMounts());
  if (count > 0) SelectModuleMount(SteppedIndex(selectedModuleMountIndex, count, forward, wrap, kNoItem));
}

void LoadoutManager::CycleModule(bool forward, bool wrap) {
  if (!IsChoosingModules()) return;
  // Steps through the mount's own choices and then translates back. With choices 4 and 7 and
  // module 4 focused, position 0 moves on to 1, which selects module 7.
  const int position = IndexOf(selectableModuleIndexes, focusedModuleItemIndex);
  const int next = SteppedIndex(position, Count(selectableModuleIndexes), forward, wrap, kNoItem);
  if (HasIndex(selectableModuleIndexes, next)) SelectModule(selectableModuleIndexes[next]);
}

void LoadoutManager::StartMission() {
  // Every vehicle is saved, not just the selected one, since each may have been changed. The
  // position in the display list serves as the vehicle's catalogue index, so both lists must keep
  // the same order.
  for (int index = 0; index < Count(displayVehicles); ++index)
    PlayerData::SaveModuleLoadout(*displayVehicles[index], index, *itemManager);
  blackout->SetActive(true);
  scenes::Load(missionSceneName);
}

}  // namespace game::Ulvard::Terrolan
