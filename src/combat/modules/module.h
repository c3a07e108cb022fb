#pragma once

#include <string>
#include <vector>

#include "combat/combat.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class GameAgent;
class ModuleMount;

// A kind of module, compared by identity. A mount may accept only some kinds.
struct ModuleType {
  std::string name;
};

// Something that needs to know its own vehicle, so as not to hit or track it.
class IRootTransformUser {
 public:
  virtual void SetRootTransform(Ref<SceneObject> root) = 0;

 protected:
  ~IRootTransformUser() = default;
};

// A piece of equipment that fits a ModuleMount. What it does is up to the components beside and under it.
class Module : public Component {
 public:
  std::string label = "Module";
  std::string description = "Module.";
  std::string m_ID;
  std::vector<Asset<Sprite>> sprites;  // for menus, then for the HUD
  Asset<ModuleType> moduleType;

  Signal<> onMounted, onUnmounted, onActivated, onDeactivated;
  Signal<Ref<SceneObject>> onSetRootTransform;
  Signal<> onOwnedByPlayer, onOwnedByAI, onNoOwner;

  // Gives it a random ID.
  void FillFromHierarchy();

  virtual void SetOwner(Ref<GameAgent> agent);
  virtual void Mount(ModuleMount& mount);
  virtual void Unmount();
  virtual void SetRootTransform(Ref<SceneObject> root);
  virtual void SetActivated(bool activated);
  bool IsActivated() const { return isActivated; }

 protected:
  void WhenCreated() override;

 private:
  void PassOnRoot();

  bool isActivated = true;
  Ref<SceneObject> rootTransform;
  Refs<IRootTransformUser> rootTransformUsers;
};

using ModuleEventHandler = Signal<Ref<Module>>;

}  // namespace game::Ulvard::Terrolan
