/*
 * Tracks who is aboard and passes that on to the module managers and to the modules in the mounts.
 * Managers are activated when an agent enters and deactivated once nobody is left. Modules that
 * arrive or leave in between are caught through the events of the mounts, which is why each listed
 * mount is watched.
 */
#include "combat/vehicles/vehicle.h"

#include "combat/modules/module_manager.h"
#include "combat/modules/module_mount.h"
#include "combat/vehicles/game_agent.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {
namespace {

// Searches from the back for the last mount with a smaller index and inserts right after it, hence
// ahead of its equals. With indexes 1, 3, 3, a new 3 goes straight after the 1. If none is
// smaller, it goes to the front.
void InsertInOrder(Refs<ModuleMount>& mounts, ModuleMount& mount) {
  const auto comesEarlier = [&](Ref<ModuleMount> other) { return other && other->sortingIndex < mount.sortingIndex; };
  mounts.insert(std::find_if(mounts.rbegin(), mounts.rend(), comesEarlier).base(), mount);
}

}  // namespace

void Vehicle::WhenCreated() {
  cachedRigidbody = Get<Body>();
  moduleManagers = GetAllInChildren<ModuleManager>();
  moduleMounts = GetModuleMountsOnVehicle();
  for (ModuleMount& mount : Alive(moduleMounts)) Watch(mount);
}

// A template is searched afresh on each call instead of relying on the list that WhenCreated
// fills.
Refs<ModuleMount> Vehicle::ModuleMounts() { return Object().IsPrototype() ? GetModuleMountsOnVehicle() : moduleMounts; }

Refs<ModuleMount> Vehicle::GetModuleMountsOnVehicle() {
  Refs<ModuleMount> mounts;
  for (ModuleMount& mount : Alive(GetAllInChildren<ModuleMount>())) {
    mount.SetRootTransform(Object());
    InsertInOrder(mounts, mount);
  }
  return mounts;
}

void Vehicle::AddModuleMount(ModuleMount& mount) {
  mount.SetRootTransform(Object());
  InsertInOrder(moduleMounts, mount);
  for (ModuleManager& manager : Alive(moduleManagers)) manager.OnModuleMountAdded(mount);
  Watch(mount);
}

void Vehicle::RemoveModuleMount(ModuleMount& mount) {
  if (!Remove(moduleMounts, mount)) return;
  for (ModuleManager& manager : Alive(moduleManagers)) manager.OnModuleMountRemoved(mount);
  mount.onModuleAdded.Forget(*this);
  mount.onModuleRemoved.Forget(*this);
}

void Vehicle::Watch(ModuleMount& mount) {
  mount.onModuleAdded.Listen(*this, &Vehicle::OnModuleAdded);
  mount.onModuleRemoved.Listen(*this, &Vehicle::OnModuleRemoved);
}

void Vehicle::OnModuleAdded(Ref<Module> added) {
  if (added && !occupants.empty()) added->SetOwner(Pilot());
}

void Vehicle::OnModuleRemoved(Ref<Module> removed) {
  // With nobody aboard there is nothing to clear, since the last exit already took the owner away.
  if (removed && !occupants.empty()) removed->SetOwner(nullptr);
}

void Vehicle::OnEntered(Ref<GameAgent> agent) {
  // An agent that is already aboard is ignored, so its entry is not announced twice.
  if (!agent || !AddUnique(occupants, agent)) return;
  for (ModuleManager& manager : Alive(moduleManagers)) manager.ActivateModuleManager();
  SetOwnerOfModules(agent);
  onGameAgentEntered.Raise(agent);
  (agent->isPlayer ? onEnteredByPlayer : onEnteredByAI).Raise();
}

void Vehicle::OnExited(Ref<GameAgent> agent) {
  if (!agent) return;
  if (Remove(occupants, agent)) {
    onGameAgentExited.Raise(agent);
    if (occupants.empty()) onExitedAll.Raise();
  }
  // Checked again after the events, because a listener may have put someone aboard. While anyone
  // remains, the managers stay active and the modules keep their owner.
  if (!occupants.empty()) return;
  for (ModuleManager& manager : Alive(moduleManagers)) manager.DeactivateModuleManager();
  SetOwnerOfModules(nullptr);
}

void Vehicle::SetOwnerOfModules(Ref<GameAgent> agent) {
  for (ModuleMount& mount : Alive(moduleMounts)) {
    for (Module& held : Alive(mount.Modules())) held.SetOwner(agent);
  }
}

void Vehicle::Destroy() {
  // The flag flips before the event, so listeners see the new state, and a repeated call raises
  // nothing.
  if (!std::exchange(destroyed, true)) onDestroyed.Raise();
}

void Vehicle::Restore() {
  if (std::exchange(destroyed, false)) onRestored.Raise();
}

}  // namespace game::Ulvard::Terrolan
