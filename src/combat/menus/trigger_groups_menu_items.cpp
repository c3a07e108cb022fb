/*
 * Draws the parts of the trigger groups table and reports the indexes of what is selected. Select
 * and Deselect swap the looks, and callEvent lets code change the selection without raising the
 * signal.
 */
#include "combat/menus/trigger_groups_menu_items.h"

#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void TriggerGroupsMenuLabelItemController::SetLabel(std::string label) { itemText->text = std::move(label); }

void TriggerGroupsMenuTriggerItemController::Init(int newTriggerableIndex, int newGroupIndex, int defaultTriggerValue) {
  triggerableIndex = newTriggerableIndex;
  groupIndex = newGroupIndex;
  triggerValue = defaultTriggerValue;
  // Read before Deselect, which writes this colour back. Init must therefore run before the first
  // Select, or the selected colour would be kept as the normal one.
  unselectedTextColor = triggerValueText->color;
  Deselect();
}

void TriggerGroupsMenuTriggerItemController::Select(bool callEvent) {
  buttonImage->sprite = selectedSprite;
  // Only the text is blanked; triggerValue stays, so an item at 3 shows 3 again when deselected.
  triggerValueText->text = std::string("_");
  triggerValueText->color = selectedTextColor;
  if (callEvent) onTriggerItemSelected.Raise(triggerableIndex, groupIndex);
}

void TriggerGroupsMenuTriggerItemController::Deselect() {
  buttonImage->sprite = unselectedSprite;
  triggerValueText->color = unselectedTextColor;
  SetTriggerValue(triggerValue);
}

void TriggerGroupsMenuTriggerItemController::SetTriggerValue(int value) {
  triggerValue = value;
  triggerValueText->text = std::to_string(value);
}

void TriggerGroupsMenuGroupItemController::SetGroupIndex(int newIndex) {
  index = newIndex;
  groupLabelText->text = fmt::format("GRP {}", index);
}

void TriggerGroupsMenuGroupItemController::Select(bool callEvent) {
  buttonImage->sprite = selectedSprite;
  if (callEvent) onTriggerGroupSelected.Raise(index);
}

void TriggerGroupsMenuGroupItemController::Deselect() { buttonImage->sprite = unselectedSprite; }

}  // namespace game::Ulvard::Terrolan
