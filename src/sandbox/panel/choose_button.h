#pragma once

#include "app/game.h"
#include "sandbox/catalogue/game_object_type.h"
#include "sandbox/tools/syringe.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class AlchemyButton;
class SyringeButton;
class ToolGun;

// An item of the sandbox panel. It chooses the kind that the spawner places, unless its object carries one of the two
// variants below. An ad-gated item is locked until its first press has been rewarded.
class ChooseButton : public Component {
 public:
  Ref<SceneObject> frame;  // shown on the chosen item
  GameObjectType gameObjectType = GameObjectType::None;
  Ref<SceneObject> adsIcon;  // shown while it is locked
  bool isAds = false;

  void OnClick();
  // The reward: unlocks and chooses it.
  void Unclock();
  void SetCurrentObject();
  // Moves the panel's one frame to this item.
  void SetActiveFrame();
  void HideFrame() { frame->SetActive(false); }

 protected:
  void WhenStarted() override;

 private:
  bool IsLocked() const { return isAds && !isUnlock; }
  std::vector<std::string> PlacementWords() const;
  void LoadSyringe();

  Ref<Button> button;
  Ref<SyringeButton> syringeButton;
  Ref<AlchemyButton> alchemyButton;
  Ref<ToolGun> toolGun;
  bool isUnlock = false;
};

struct SyringeSet {
  Syringe syringe = Syringe::Death;
  Ref<Image> syringeImage;  // its colour is the syringe's
};

// An item that loads a syringe into the tool gun.
class SyringeButton : public ChooseButton {
 public:
  SyringeSet syringeSet;
};

// `Acid` has no tool.
enum class Alchemy { Fire, Water, Acid };

// An item that equips the flame thrower or the water gun.
class AlchemyButton : public ChooseButton {
 public:
  Alchemy alchemy = Alchemy::Fire;
};

}  // namespace game
