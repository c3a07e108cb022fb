/*
 * The bar reads its container every frame, and signals from the mount, if there is one, change
 * which container that is. With no container the image keeps its last fill.
 */
#include "combat/resources/resource_container_fill_bar.h"

#include "combat/modules/module_mount.h"
#include "combat/resources/resource_container.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void ResourceContainerFillBar::WhenCreated() {
  if (!moduleMount) return;
  moduleMount->onModuleMounted.Listen(*this, &ResourceContainerFillBar::OnModuleMounted);
  moduleMount->onModuleUnmounted.Listen(*this, [this] { resourceContainer = nullptr; });
  // A module that was mounted before the listeners were added raises no signal for them, so it is
  // picked up here.
  if (const Ref<Module> mounted = moduleMount->MountedModule()) OnModuleMounted(mounted);
}

void ResourceContainerFillBar::OnModuleMounted(Ref<Module> mounted) {
  resourceContainer = mounted->Get<ResourceContainer>();
}

void ResourceContainerFillBar::EachFrame() {
  if (!resourceContainer) return;
  fillBarImage->fillAmount = Ratio(resourceContainer->CurrentAmountFloat(), resourceContainer->capacity);
}

}  // namespace game::Ulvard::Terrolan
