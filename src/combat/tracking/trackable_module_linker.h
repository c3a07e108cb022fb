#pragma once

#include "combat/modules/module_manager.h"

namespace game::Ulvard::Terrolan {

// Makes the trackable of each mounted module a child of the vehicle's own, which sits beside this.
class TrackableModuleLinker : public ModuleManager {
 protected:
  void OnModuleMounted(Module& mounted) override;
};

}  // namespace game::Ulvard::Terrolan
