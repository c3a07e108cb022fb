#pragma once

#include "combat/combat.h"

namespace engine {
class Image;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class Module;
class ModuleMount;
class ResourceContainer;

// Shows how full a container is: a fixed one, or that of whatever module is on a mount.
class ResourceContainerFillBar : public Component {
 public:
  Ref<ResourceContainer> resourceContainer;
  Ref<ModuleMount> moduleMount;
  Ref<Image> fillBarImage;

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  void OnModuleMounted(Ref<Module> mounted);
};

}  // namespace game::Ulvard::Terrolan
