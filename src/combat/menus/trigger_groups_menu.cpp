/*
 * Keeps a table of menu items in step with a TriggerablesManager, which holds the real groups and
 * trigger values. Opening the menu and adding or removing groups lead to UpdateMenu, which fits
 * the number of items to the manager's counts and refreshes what they show. Clicks and cycling go
 * through SelectGroup or SelectTriggerableInGroup, which write the selection to the manager and
 * then redraw the looks. SetVehicle has to supply a manager before OpenMenu has any effect.
 */
#include "combat/menus/trigger_groups_menu.h"

#include "combat/triggers/triggerable.h"
#include "combat/triggers/triggerables_manager.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {
namespace {

// Removes from the end, so the items that stay keep their indexes: cutting five to three takes
// away 4, then 3.
template <class Item>
void DestroySurplus(Refs<Item>& items, int count) {
  for (; Count(items) > count; items.pop_back()) {
    items.back()->Object().SetActive(false);
    items.back()->Object().Destroy();
  }
}

// `make` is given the index of each item that is missing.
template <class Item, class Make>
void FitItems(Refs<Item>& items, int count, Make make) {
  DestroySurplus(items, count);
  while (Count(items) < count) items.push_back(make(Count(items)));
}

}  // namespace

// Also false when the vehicle is taken away while the menu is open, so the manager can be used
// freely after this check.
bool TriggerableGroupsMenuController::IsEditing() const { return MenuActivated() && triggerablesManager; }

// Needs a manager; callers check for one first.
int TriggerableGroupsMenuController::NumTriggerables() const {
  return Count(triggerablesManager->MountedTriggerables());
}

Ref<TriggerGroupsMenuTriggerItemController> TriggerableGroupsMenuController::TriggerItem(int group,
                                                                                         int triggerable) const {
  // Null when either index is out of range, kNoItem included, so callers can pass a focus that is
  // not set.
  return HasIndex(groupItems, group) ? ElementOr(groupItems[group]->triggerItems, triggerable) : nullptr;
}

void TriggerableGroupsMenuController::SetVehicle(Ref<Vehicle> vehicle) {
  triggerablesManager = vehicle ? vehicle->Get<TriggerablesManager>() : nullptr;
}

void TriggerableGroupsMenuController::OpenMenu() {
  if (!triggerablesManager) return;
  // This comes first because UpdateMenu ends in SelectGroup, which does nothing until the menu
  // counts as activated.
  SimpleMenuManager::OpenMenu();
  UpdateMenu();
}

void TriggerableGroupsMenuController::CloseMenu() {
  // The focused indexes are kept; UpdateMenu checks them again at the next opening.
  DestroySurplus(labelItems, 0);
  DestroySurplus(groupItems, 0);
  SimpleMenuManager::CloseMenu();
}

void TriggerableGroupsMenuController::UpdateMenu() {
  if (!triggerablesManager) return;
  UpdateLabels();
  FitItems(groupItems, triggerablesManager->NumGroups(), [this](int) {
    const auto item = MakeItem(groupItemPrefab, groupItemParent);
    item->onTriggerGroupSelected.Listen(*this, &TriggerableGroupsMenuController::SelectGroup);
    return item;
  });
  for (int group = 0; group < Count(groupItems); ++group) UpdateGroup(group);
  // The counts may have shrunk: with focus on group 2 of three, removing one leaves no index 2,
  // and the focus is dropped. SelectGroup then takes up the manager's own selection, if it has
  // one.
  if (!HasIndex(groupItems, focusedGroupIndex)) focusedGroupIndex = kNoItem;
  if (!HasIndex(labelItems, focusedTriggerableIndex)) focusedTriggerableIndex = kNoItem;
  SelectGroup(triggerablesManager->SelectedTriggerGroupIndex());
}

void TriggerableGroupsMenuController::UpdateLabels() {
  FitItems(labelItems, NumTriggerables(), [this](int) { return MakeItem(labelItemPrefab, labelItemParent); });
  for (int index = 0; index < Count(labelItems); ++index) {
    const SceneObject& weapon = triggerablesManager->MountedTriggerables()[index].triggerable->Object();
    // A weapon that is not a module goes by its object's name.
    const Ref<Module> module = weapon.Get<Module>();
    labelItems[index]->SetLabel(module ? module->label : weapon.name);
  }
}

void TriggerableGroupsMenuController::UpdateGroup(int group) {
  TriggerGroupsMenuGroupItemController& groupItem = *groupItems[group];
  groupItem.SetGroupIndex(group);
  // The header keeps place 0, so group 0 goes to place 1.
  groupItem.Object().SetSiblingIndex(group + 1);
  FitItems(groupItem.triggerItems, NumTriggerables(), [&](int triggerable) {
    const auto item = MakeItem(triggerItemPrefab, groupItem.Object());
    item->Init(triggerable, group, triggerablesManager->GetTriggerValue(group, triggerable));
    item->onTriggerItemSelected.Listen(*this, &TriggerableGroupsMenuController::SelectTriggerableInGroup);
    return item;
  });
  // Rows belong to places, not to groups: when a group is removed it is the last row that goes, so
  // the others must read their values afresh.
  for (int triggerable = 0; triggerable < NumTriggerables(); ++triggerable)
    TriggerItem(group, triggerable)->SetTriggerValue(triggerablesManager->GetTriggerValue(group, triggerable));
}

void TriggerableGroupsMenuController::AddNewGroup() {
  if (!IsEditing()) return;
  triggerablesManager->AddTriggerGroup();
  UpdateMenu();
}

void TriggerableGroupsMenuController::RemoveFocusedGroup() {
  if (!IsEditing() || focusedGroupIndex == kNoItem) return;
  triggerablesManager->RemoveTriggerGroup(focusedGroupIndex);
  UpdateMenu();
}

void TriggerableGroupsMenuController::SelectGroup(int newSelectedGroupIndex) {
  if (!IsEditing() || newSelectedGroupIndex == kNoItem) return;
  triggerablesManager->SetSelectedTriggerGroup(newSelectedGroupIndex);
  focusedGroupIndex = newSelectedGroupIndex;
  for (TriggerGroupsMenuGroupItemController& item : Alive(groupItems)) item.Deselect();
  // Selects without the event, as the event leads back to this method and would never end.
  if (const auto selected = ElementOr(groupItems, focusedGroupIndex)) selected->Select(false);
}

void TriggerableGroupsMenuController::SelectTriggerableInGroup(int newFocusedTriggerableIndex,
                                                               int newFocusedGroupIndex) {
  if (!IsEditing()) return;
  focusedTriggerableIndex = newFocusedTriggerableIndex;
  triggerablesManager->SetSelectedTriggerGroup(newFocusedGroupIndex);
  SelectGroup(newFocusedGroupIndex);
  // Clears the items of all groups, since the old focus may lie in another one, and at most one
  // item may show the blank.
  for (const TriggerGroupsMenuGroupItemController& group : Alive(groupItems)) {
    for (TriggerGroupsMenuTriggerItemController& item : Alive(group.triggerItems)) item.Deselect();
  }
  // With no weapon focused this finds nothing, and only the group is selected.
  if (const auto focused = TriggerItem(focusedGroupIndex, focusedTriggerableIndex)) focused->Select(false);
}

void TriggerableGroupsMenuController::CycleSelectedTriggerGroup(bool forward, bool wrap) {
  if (!IsEditing() || triggerablesManager->NumGroups() == 0) return;
  // From 2 of three groups, forward gives 0 with wrap and stays at 2 without. From kNoItem,
  // forward gives 0.
  const int next = SteppedIndex(focusedGroupIndex, triggerablesManager->NumGroups(), forward, wrap);
  if (next != focusedGroupIndex) SelectTriggerableInGroup(focusedTriggerableIndex, next);
}

void TriggerableGroupsMenuController::CycleFocusedTriggerItem(bool forward, bool wrap) {
  if (!IsEditing() || NumTriggerables() == 0 || focusedGroupIndex == kNoItem) return;
  // Steps along the weapons within the focused group, by the same rule.
  const int next = SteppedIndex(focusedTriggerableIndex, NumTriggerables(), forward, wrap);
  if (next != focusedTriggerableIndex) SelectTriggerableInGroup(next, focusedGroupIndex);
}

void TriggerableGroupsMenuController::SetTriggerGroupTriggerValue(int newTriggerValue) {
  if (!IsEditing()) return;
  // The group comes from the manager, so the item shown and the value stored are for the same
  // group.
  const int group = triggerablesManager->SelectedTriggerGroupIndex();
  const auto item = TriggerItem(group, focusedTriggerableIndex);
  if (!item) return;
  // Replaces the blank with the number, while the item keeps its selected sprite and colour.
  item->SetTriggerValue(newTriggerValue);
  triggerablesManager->SetTriggerValue(group, focusedTriggerableIndex, newTriggerValue);
}

void TriggerGroupsMenuControls::InputUpdate() {
  for (const TriggerIndexInput& number : triggerIndexInputs) {
    // If several keys go down in one frame, the last in the list decides the value. While the menu
    // is closed the call does nothing.
    if (number.input.Down()) triggerGroupsMenuController->SetTriggerGroupTriggerValue(number.triggerIndex);
  }
}

}  // namespace game::Ulvard::Terrolan
