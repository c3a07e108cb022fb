#pragma once

#include "combat/modules/module.h"

namespace engine {
class Image;
}

namespace game::Ulvard::Terrolan {

class ResourceContainerBase;
struct ResourceType;
class TRNText;
class UIFillBarController;

// Shows a module's name and picture.
class HUDModuleDisplayItem : public Component {
 public:
  Ref<TRNText> labelText;
  Ref<Image> m_Image;
  int imageSpriteIndex = 1;
  bool disableImageIfSpriteNotFound = true;
  Ref<Module> startingModuleToDisplay;

  virtual bool CanDisplayModule(Ref<Module> module) const { return static_cast<bool>(module); }
  virtual void DisplayModule(Ref<Module> module);
  virtual bool IsDisplaying(Ref<Module> module) const { return displayedModule && displayedModule == module; }
  virtual void UpdateDisplay() {}

 protected:
  void WhenStarted() override;

 private:
  void ShowSprite(Asset<Sprite> sprite);

  Ref<Module> displayedModule;
};

// The readout of one kind of resource, such as "12/20" and a bar.
struct UIResourceDisplayItem {
  Asset<ResourceType> resourceType;
  Ref<SceneObject> toggleObject;
  Ref<TRNText> resourceDisplayText;
  Ref<UIFillBarController> resourceDisplayBar;
  Ref<ResourceContainerBase> resourceContainer{};

  void UpdateDisplay() const;
};

// Shows a weapon, and what it has left to fire.
class HUDWeaponModuleDisplayItem : public HUDModuleDisplayItem {
 public:
  std::vector<UIResourceDisplayItem> resourceDisplayItems;
  bool disableResourceDisplayIfNotFound = true;

  // Ignores a module that is no weapon.
  void DisplayModule(Ref<Module> module) override;
  void UpdateDisplay() override;
};

// Keeps an item showing whatever is on a mount. The item has an object of its own, which is off while that is empty.
class HUDModuleDisplay : public Component {
 public:
  Ref<ModuleMount> moduleMount;  // once created, change it with SetModuleMount
  Ref<HUDModuleDisplayItem> moduleDisplayItem;
  bool specifyModuleTypes = false;
  std::vector<Asset<ModuleType>> displayableModuleTypes;

  virtual void SetModuleMount(Ref<ModuleMount> mount);
  virtual void OnModuleMounted(Ref<Module> mounted);
  virtual void OnModuleUnmounted(Ref<Module> unmounted);
  virtual bool CanDisplayModule(Ref<Module> module) const;

 protected:
  void WhenCreated() override { Watch(moduleMount); }
  void EachFrame() override { moduleDisplayItem->UpdateDisplay(); }

 private:
  void Watch(Ref<ModuleMount> mount);
};

}  // namespace game::Ulvard::Terrolan
