#pragma once

#include "combat/menus/simple_menu_manager.h"

namespace game::Ulvard::Terrolan {

class TRNText;

// The heading of a group of bindings.
class ControlsMenuGroupItem : public Component {
 public:
  Ref<TRNText> groupLabelText;
  bool toUpper = true;

  void Set(std::string group);
};

// One binding: what it does, and what to press.
class ControlsMenuItem : public Component {
 public:
  Ref<TRNText> actionText, inputText;

  void Set(std::string_view action, std::string_view input);
};

// Lists, group by group, the bindings that the scene's input scripts offer when it starts.
class ControlsMenuController : public SimpleMenuManager {
 public:
  bool specifyVisibleGroups = false;
  std::vector<std::string> visibleGroups;
  Ref<ControlsMenuItem> controlsMenuItemPrefab;
  Ref<ControlsMenuGroupItem> controlsMenuGroupItemPrefab;
  Ref<SceneObject> controlsMenuItemsParent;

  ControlsMenuController() { SetSelectFirstUIObject(true); }

 protected:
  void WhenStarted() override;
};

}  // namespace game::Ulvard::Terrolan
