/*
 * Gathers mountings from two sources, the mounts' signals and the modules already there at
 * creation, and passes them to OnModuleMounted and OnModuleUnmounted. The list of reported modules
 * keeps one that arrives both ways from being reported twice.
 */
#include "combat/modules/module_manager.h"

#include "combat/modules/module_mount.h"

namespace game::Ulvard::Terrolan {

void ModuleManager::WhenCreated() {
  for (ModuleMount& mount : Alive(GetAllInChildren<ModuleMount>())) Watch(mount);
  if (loadUnmountedModules) unmountedModules = GetAllInChildren<Module>();
}

void ModuleManager::WhenStarted() {
  for (Module& found : Alive(unmountedModules)) {
    // By now the mounts have switched their spares off.
    if (found.Object().IsActiveSelf()) ReportMounted(found);
  }
}

void ModuleManager::OnModuleMountAdded(ModuleMount& mount) {
  // The mount may already hold a module, whose signal came before anyone listened here; an empty
  // mount reports nothing.
  ReportMounted(mount.MountedModule());
  Watch(mount);
}

void ModuleManager::OnModuleMountRemoved(ModuleMount& mount) {
  ReportUnmounted(mount.MountedModule());
  mount.onModuleMounted.Forget(*this);
  mount.onModuleUnmounted.Forget(*this);
}

void ModuleManager::Watch(ModuleMount& mount) {
  mount.onModuleMounted.Listen(*this, &ModuleManager::ReportMounted);
  mount.onModuleUnmounted.Listen(*this, &ModuleManager::ReportUnmounted);
}

void ModuleManager::ReportMounted(Ref<Module> mounted) {
  if (mounted && AddUnique(reportedModules, mounted)) OnModuleMounted(*mounted);
}

void ModuleManager::ReportUnmounted(Ref<Module> unmounted) {
  // Taking it off the list lets the same module be reported again when it is next mounted.
  Remove(reportedModules, unmounted);
  if (unmounted) OnModuleUnmounted(*unmounted);
}

}  // namespace game::Ulvard::Terrolan
