#pragma once

#include "combat/modules/module.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

class TRNText;
class UIFillBarController;

// One row of a stats panel. It shows only the parts that it is given.
class StatsInstance : public Component {
 public:
  Ref<TRNText> labelText, valueText;
  Ref<UIFillBarController> fillBar;

  void Set(std::string_view label, std::string_view value, float barAmount);
  void Set(std::string_view label, float barAmount);
  void Set(std::string_view label);
};

// Base of a panel that describes something: a name, a paragraph, and rows that it keeps for reuse.
class StatsController : public Component {
 public:
  Ref<SceneObject> statsObject;
  Ref<TRNText> labelText, descriptionText;
  Ref<StatsInstance> statsInstancePrefab;
  Ref<SceneObject> statsInstanceParent;

  virtual void SetActivated(bool activated);
  void SetHeading(std::string_view label, std::string_view description);
  virtual StatsInstance& GetStatsInstance();
  virtual void ClearStatsInstances();

 private:
  Refs<StatsInstance> statsInstances;
};

// Base of what fills a panel for some kinds of module. By itself it serves none.
class ModuleStatsOverrideController : public Component {
 public:
  Asset<ModuleType> moduleType;
  Ref<StatsController> statsController;

  virtual void OnModulesListUpdated(const Refs<Module>&) {}
  // Whether it served that module.
  virtual bool ShowStats(Module&) { return false; }
};

// The same for vehicles.
class VehicleStatsOverrideController : public Component {
 public:
  Asset<VehicleClass> vehicleClass;
  Ref<StatsController> statsController;

  virtual void OnVehiclesListUpdated(const Refs<Vehicle>&) {}
  virtual bool ShowStats(Vehicle&) { return false; }
};

// Describes a module through the first override that serves it, or else by its label and description alone.
class ModuleStatsController : public StatsController {
 public:
  Refs<ModuleStatsOverrideController> moduleStatsOverrideControllers;

  // The modules against which bars are measured.
  const Refs<Module>& ModulesList() const { return modulesList; }
  void SetModulesList(Refs<Module> modules);
  void ShowStats(Module& module);

 private:
  Refs<Module> modulesList;
};

// The same for vehicles.
class VehicleStatsController : public StatsController {
 public:
  Refs<VehicleStatsOverrideController> vehicleStatsOverrideControllers;

  const Refs<Vehicle>& VehiclesList() const { return vehiclesList; }
  void SetVehiclesList(Refs<Vehicle> vehicles);
  void ShowStats(Vehicle& vehicle);

 private:
  Refs<Vehicle> vehiclesList;
};

}  // namespace game::Ulvard::Terrolan
