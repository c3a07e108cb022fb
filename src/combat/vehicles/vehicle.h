#pragma once

#include <string>

#include "combat/combat.h"

namespace engine {
class Body;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class GameAgent;
class Module;
class ModuleManager;
class ModuleMount;

// A kind of vehicle, compared by identity. Input scripts and cameras list the classes that they serve.
struct VehicleClass {
  std::string name;
};

using OnVehicleEnteredEventHandler = Signal<Ref<GameAgent>>;

// The root of anything that a GameAgent can occupy. It keeps the module mounts in order, and tells the modules and
// their managers who is aboard.
class Vehicle : public Component {
 public:
  Asset<VehicleClass> vehicleClass;
  std::string label = "Vehicle";
  std::string description = "Vehicle.";

  Signal<> onDestroyed, onRestored, onEnteredByPlayer, onEnteredByAI, onExitedAll;
  OnVehicleEnteredEventHandler onGameAgentEntered, onGameAgentExited;

  // By sorting index; equals come in reverse hierarchy order. It answers for a template too.
  Refs<ModuleMount> ModuleMounts();
  virtual void AddModuleMount(ModuleMount& mount);
  virtual void RemoveModuleMount(ModuleMount& mount);

  // For GameAgent to call.
  virtual void OnEntered(Ref<GameAgent> agent);
  virtual void OnExited(Ref<GameAgent> agent);
  const Refs<GameAgent>& Occupants() const { return occupants; }
  // The first occupant, if any.
  Ref<GameAgent> Pilot() const { return ElementOr(occupants, 0); }

  // These only change its state and tell the listeners; its object stays.
  virtual void Destroy();
  virtual void Restore();
  bool Destroyed() const { return destroyed; }

  Ref<Body> CachedRigidbody() const { return cachedRigidbody; }

 protected:
  void WhenCreated() override;

  virtual void OnModuleAdded(Ref<Module> added);
  virtual void OnModuleRemoved(Ref<Module> removed);
  virtual Refs<ModuleMount> GetModuleMountsOnVehicle();

 private:
  void Watch(ModuleMount& mount);
  void SetOwnerOfModules(Ref<GameAgent> agent);

  Refs<GameAgent> occupants;
  Ref<Body> cachedRigidbody;
  Refs<ModuleMount> moduleMounts;
  Refs<ModuleManager> moduleManagers;
  bool destroyed = false;
};

}  // namespace game::Ulvard::Terrolan
