/*
 * Fills the panels that describe a vehicle or a module, reusing their rows from one item to the
 * next. Showing an item first switches off all rows, then offers the item to the specialists in
 * order, and the first to accept it ends the search. If none does, only the label and description
 * are set. A row counts as free while its object is inactive, so clearing has to come before new
 * rows are requested.
 */
#include "combat/loadout/stats_controllers.h"

#include "combat/hud/trn_text.h"
#include "combat/hud/ui_fill_bar_controller.h"
#include "combat/menus/menu_items.h"

namespace game::Ulvard::Terrolan {

void StatsInstance::Set(std::string_view label, std::string_view value, float barAmount) {
  // The shorter overload runs first because it ends by hiding the value; switching the value on
  // before it would have no effect.
  Set(label, barAmount);
  valueText->Object().SetActive(true);
  valueText->SetText(value);
}

void StatsInstance::Set(std::string_view label, float barAmount) {
  Set(label);
  fillBar->Show();
  fillBar->SetFillAmount(barAmount);
}

void StatsInstance::Set(std::string_view label) {
  labelText->Object().SetActive(true);
  labelText->SetText(label);
  // A reused row may still show the value and bar of its last use, so both are hidden here and the
  // longer overloads bring back what they need.
  valueText->Object().SetActive(false);
  fillBar->Hide();
}

void StatsController::SetActivated(bool activated) {
  if (statsObject) statsObject->SetActive(activated);
}

void StatsController::SetHeading(std::string_view label, std::string_view description) {
  labelText->SetText(label);
  descriptionText->SetText(description);
}

StatsInstance& StatsController::GetStatsInstance() {
  for (StatsInstance& row : Alive(statsInstances)) {
    // The active flag marks a row as taken. A new row is created only when all existing ones are
    // in use, so the list grows to the largest number needed at once.
    if (row.Object().IsActiveSelf()) continue;
    row.Object().SetActive(true);
    return row;
  }
  return *statsInstances.emplace_back(MakeItem(statsInstancePrefab, statsInstanceParent));
}

void StatsController::ClearStatsInstances() {
  for (StatsInstance& row : Alive(statsInstances)) row.Object().SetActive(false);
}

void ModuleStatsController::SetModulesList(Refs<Module> modules) {
  modulesList = std::move(modules);
  // Specialists receive the full list before any module is shown, so that they can work out the
  // maxima for their bars.
  for (auto& specialist : Alive(moduleStatsOverrideControllers)) specialist.OnModulesListUpdated(modulesList);
}

void ModuleStatsController::ShowStats(Module& module) {
  ClearStatsInstances();
  for (auto& specialist : Alive(moduleStatsOverrideControllers)) {
    // A specialist that returns true has written the heading itself, so the general one below is
    // skipped.
    if (specialist.ShowStats(module)) return;
  }
  SetHeading(module.label, module.description);
}

void VehicleStatsController::SetVehiclesList(Refs<Vehicle> vehicles) {
  vehiclesList = std::move(vehicles);
  for (auto& specialist : Alive(vehicleStatsOverrideControllers)) specialist.OnVehiclesListUpdated(vehiclesList);
}

void VehicleStatsController::ShowStats(Vehicle& vehicle) {
  ClearStatsInstances();
  for (auto& specialist : Alive(vehicleStatsOverrideControllers)) {
    if (specialist.ShowStats(vehicle)) return;
  }
  SetHeading(vehicle.label, vehicle.description);
}

}  // namespace game::Ulvard::Terrolan
