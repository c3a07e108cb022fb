#pragma once

#include "combat/modules/module.h"

namespace game::Ulvard::Terrolan {

// Base of the parts of a vehicle that work with whatever is mounted under them. Each mounting is reported once,
// whether the manager was created before or after the mount.
class ModuleManager : public Component {
 public:
  // Whether modules that are already there when it is created, on a mount or not, are reported when it starts.
  bool loadUnmountedModules = true;

  virtual void OnModuleMountAdded(ModuleMount& mount);
  virtual void OnModuleMountRemoved(ModuleMount& mount);
  // When a pilot enters, and when the last one leaves.
  virtual void ActivateModuleManager() {}
  virtual void DeactivateModuleManager() {}

 protected:
  void WhenCreated() override;
  void WhenStarted() override;

  virtual void OnModuleMounted(Module&) {}
  virtual void OnModuleUnmounted(Module&) {}

 private:
  void Watch(ModuleMount& mount);
  void ReportMounted(Ref<Module> mounted);
  void ReportUnmounted(Ref<Module> unmounted);

  Refs<Module> unmountedModules;
  Refs<Module> reportedModules;
};

}  // namespace game::Ulvard::Terrolan
