/*
 * Connects module mounts to the items that draw their modules. A mount's events reach
 * HUDModuleDisplay, which filters the module, switches the item's object on and hands the module
 * over; the item then fills in its label, sprite and, for a weapon, its resource containers. Those
 * containers are looked up once per displayed module, and their amounts are read again on each
 * frame.
 */
#include "combat/hud/module_displays.h"

#include "combat/hud/trn_text.h"
#include "combat/hud/ui_fill_bar_controller.h"
#include "combat/modules/module_mount.h"
#include "combat/resources/resource_container.h"
#include "combat/weapons/weapon.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {
namespace {

// Gives the container of the first cost of this type that has one, or null if the weapon uses no
// such resource.
Ref<ResourceContainerBase> ContainerOf(const Weapon& weapon, const Asset<ResourceType>& type) {
  for (const ResourceHandler& cost : weapon.resourceHandlers) {
    if (cost.resourceContainer && cost.resourceContainer->ResourceType() == type) return cost.resourceContainer;
  }
  return nullptr;
}

}  // namespace

void HUDModuleDisplayItem::WhenStarted() {
  if (CanDisplayModule(startingModuleToDisplay)) DisplayModule(startingModuleToDisplay);
}

void HUDModuleDisplayItem::DisplayModule(Ref<Module> module) {
  displayedModule = module;
  if (!module) return;
  if (labelText) labelText->SetText(module->label);
  if (m_Image) ShowSprite(ElementOr(module->sprites, imageSpriteIndex));
}

void HUDModuleDisplayItem::ShowSprite(Asset<Sprite> sprite) {
  if (sprite) {
    m_Image->SetEnabled(true);
    m_Image->sprite = std::move(sprite);
  } else if (disableImageIfSpriteNotFound) {
    // With the flag off, the image keeps the sprite it had before.
    m_Image->SetEnabled(false);
  }
}

void UIResourceDisplayItem::UpdateDisplay() const {
  if (!resourceContainer) return;
  const ResourceContainerBase& store = *resourceContainer;
  if (resourceDisplayText)
    resourceDisplayText->SetText(fmt::format("{}/{}", store.CurrentAmountInteger(), store.CapacityInteger()));
  // With 12 of 20 left, the text reads "12/20" and the bar is filled to 0.6.
  if (resourceDisplayBar) resourceDisplayBar->SetFillAmount(Ratio(store.CurrentAmountFloat(), store.CapacityFloat()));
}

void HUDWeaponModuleDisplayItem::DisplayModule(Ref<Module> module) {
  const Ref<Weapon> weapon = module ? module->Get<Weapon>() : nullptr;
  // Leaves before the base class records the module, so IsDisplaying still answers for the one
  // shown before.
  if (!weapon) return;
  HUDModuleDisplayItem::DisplayModule(module);
  for (UIResourceDisplayItem& item : resourceDisplayItems) {
    if (!item.resourceType) continue;
    const Ref<ResourceContainerBase> container = ContainerOf(*weapon, item.resourceType);
    if (container) item.resourceContainer = container;
    // A missing container hides the object, unless the flag is off, in which case the object stays
    // as it is.
    if (item.toggleObject && (container || disableResourceDisplayIfNotFound))
      item.toggleObject->SetActive(static_cast<bool>(container));
  }
}

void HUDWeaponModuleDisplayItem::UpdateDisplay() {
  for (const UIResourceDisplayItem& item : resourceDisplayItems) item.UpdateDisplay();
}

void HUDModuleDisplay::SetModuleMount(Ref<ModuleMount> mount) {
  Watch(mount);
  // A module that is already mounted raises no further event, so it is shown here directly.
  if (mount) OnModuleMounted(mount->MountedModule());
}

void HUDModuleDisplay::Watch(Ref<ModuleMount> mount) {
  // The former mount must lose its listeners, or its events would go on changing an item that now
  // belongs to another mount.
  if (const Ref<ModuleMount> former = std::exchange(moduleMount, mount)) {
    former->onModuleMounted.Forget(*this);
    former->onModuleUnmounted.Forget(*this);
  }
  if (!mount) return;
  mount->onModuleMounted.Listen(*this, &HUDModuleDisplay::OnModuleMounted);
  mount->onModuleUnmounted.Listen(*this, &HUDModuleDisplay::OnModuleUnmounted);
}

void HUDModuleDisplay::OnModuleMounted(Ref<Module> mounted) {
  if (!CanDisplayModule(mounted)) return;
  moduleDisplayItem->Object().SetActive(true);
  moduleDisplayItem->DisplayModule(mounted);
}

void HUDModuleDisplay::OnModuleUnmounted(Ref<Module>) { moduleDisplayItem->Object().SetActive(false); }

bool HUDModuleDisplay::CanDisplayModule(Ref<Module> module) const {
  if (!module) return false;
  // With specifyModuleTypes set, the list alone decides and the item is not asked.
  return specifyModuleTypes ? Contains(displayableModuleTypes, module->moduleType)
                            : moduleDisplayItem->CanDisplayModule(module);
}

}  // namespace game::Ulvard::Terrolan
