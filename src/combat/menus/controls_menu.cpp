/*
 * Builds the menu's rows once, at start, from the bindings of each BindingSource in the scene. It
 * gathers them all first, then makes a heading for each group followed by that group's rows.
 */
#include "combat/menus/controls_menu.h"

#include "combat/hud/trn_text.h"
#include "combat/menus/menu_items.h"
#include "engine/scene/find.h"

namespace game::Ulvard::Terrolan {

void ControlsMenuGroupItem::Set(std::string group) { groupLabelText->SetText(toUpper ? InCapitals(group) : group); }

void ControlsMenuItem::Set(std::string_view action, std::string_view input) {
  actionText->SetText(action);
  inputText->SetText(input);
}

void ControlsMenuController::WhenStarted() {
  std::vector<ListedBinding> bindings;
  for (const BindingSource& source : Alive(FindAll<BindingSource>())) source.ListBindings(bindings);
  std::vector<std::string> groups;
  // Groups keep the order in which they are first met, and bindings of one group from several
  // sources come under a single heading.
  for (const ListedBinding& binding : bindings) {
    if (!specifyVisibleGroups || Contains(visibleGroups, binding.group)) AddUnique(groups, binding.group);
  }
  for (const std::string& group : groups) {
    MakeItem(controlsMenuGroupItemPrefab, controlsMenuItemsParent)->Set(group);
    for (const ListedBinding& binding : bindings) {
      if (binding.group == group)
        MakeItem(controlsMenuItemPrefab, controlsMenuItemsParent)->Set(binding.action, binding.control);
    }
  }
}

}  // namespace game::Ulvard::Terrolan
