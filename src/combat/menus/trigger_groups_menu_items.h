#pragma once

#include "combat/combat.h"
#include "engine/core/color.h"

namespace engine {
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// The name of one weapon.
class TriggerGroupsMenuLabelItemController : public Component {
 public:
  Ref<Text> itemText;

  void SetLabel(std::string label);
};

// The trigger number of one weapon in one group. Selected, it shows a blank that waits for a new number.
class TriggerGroupsMenuTriggerItemController : public Component {
 public:
  Ref<Text> triggerValueText;
  Ref<Image> buttonImage;
  Asset<Sprite> unselectedSprite, selectedSprite;
  Color selectedTextColor;
  Signal<int, int> onTriggerItemSelected;  // the triggerable's index, then the group's

  void Init(int newTriggerableIndex, int newGroupIndex, int defaultTriggerValue);
  void Select(bool callEvent);
  void Deselect();

  int TriggerValue() const { return triggerValue; }
  void SetTriggerValue(int value);

 private:
  Color unselectedTextColor;
  int triggerableIndex = 0;
  int groupIndex = 0;
  int triggerValue = -1;
};

// One group. Its trigger items are its children, and go with it.
class TriggerGroupsMenuGroupItemController : public Component {
 public:
  Ref<Text> groupLabelText;
  Ref<Image> buttonImage;
  Asset<Sprite> unselectedSprite, selectedSprite;
  Refs<TriggerGroupsMenuTriggerItemController> triggerItems;
  Signal<int> onTriggerGroupSelected;

  virtual void SetGroupIndex(int newIndex);
  virtual void Select(bool callEvent);
  virtual void Deselect();

 private:
  int index = 0;
};

}  // namespace game::Ulvard::Terrolan
