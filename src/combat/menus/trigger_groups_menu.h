#pragma once

#include "combat/menus/menu_items.h"
#include "combat/menus/simple_menu_manager.h"
#include "combat/menus/trigger_groups_menu_items.h"

namespace game::Ulvard::Terrolan {

class TriggerablesManager;
class Vehicle;

// Edits a vehicle's trigger groups as a table of groups against weapons, which is built on opening and cleared on
// closing. Its editing operations do nothing while it is closed.
class TriggerableGroupsMenuController : public SimpleMenuManager {
 public:
  Ref<TriggerablesManager> triggerablesManager;
  Ref<TriggerGroupsMenuLabelItemController> labelItemPrefab;
  Ref<SceneObject> labelItemParent;
  Ref<TriggerGroupsMenuGroupItemController> groupItemPrefab;
  Ref<SceneObject> groupItemParent;  // its first child is a header
  Ref<TriggerGroupsMenuTriggerItemController> triggerItemPrefab;

  TriggerableGroupsMenuController() { SetSelectFirstUIObject(true); }

  void SetVehicle(Ref<Vehicle> vehicle);
  // Only for a vehicle with a TriggerablesManager.
  void OpenMenu() override;
  void CloseMenu() override;
  void UpdateMenu();

  void AddNewGroup();
  void RemoveFocusedGroup();
  void SelectGroup(int newSelectedGroupIndex);
  void SelectTriggerableInGroup(int newFocusedTriggerableIndex, int newFocusedGroupIndex);
  void CycleSelectedTriggerGroup(bool forward, bool wrap);
  void CycleFocusedTriggerItem(bool forward, bool wrap);
  // Of the focused weapon in the selected group.
  void SetTriggerGroupTriggerValue(int newTriggerValue);

 private:
  bool IsEditing() const;
  int NumTriggerables() const;
  void UpdateLabels();
  void UpdateGroup(int group);
  Ref<TriggerGroupsMenuTriggerItemController> TriggerItem(int group, int triggerable) const;

  Refs<TriggerGroupsMenuLabelItemController> labelItems;
  Refs<TriggerGroupsMenuGroupItemController> groupItems;
  int focusedTriggerableIndex = kNoItem;
  int focusedGroupIndex = kNoItem;
};

struct TriggerIndexInput {
  int triggerIndex = 0;
  CustomInput input;
};

// The keys that type trigger numbers into that menu.
class TriggerGroupsMenuControls : public GeneralInput {
 public:
  Ref<TriggerableGroupsMenuController> triggerGroupsMenuController;
  std::vector<TriggerIndexInput> triggerIndexInputs;

 protected:
  bool Initialize() override { return static_cast<bool>(triggerGroupsMenuController); }
  void InputUpdate() override;
};

}  // namespace game::Ulvard::Terrolan
