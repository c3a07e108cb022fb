/*
 * Shows and hides a menu's objects, and moves the focus in two steps. The public calls check the
 * state and leave the work to ActivateMenu and DeactivateMenu, while WaitForHighlight leaves a
 * request that DrawLabels carries out.
 */
#include "combat/menus/simple_menu_manager.h"

#include "engine/ui/pointer.h"

namespace game::Ulvard::Terrolan {

void SimpleMenuManager::WhenCreated() {
  InitializeMenu();
  if (deactivateMenuOnAwake) DeactivateMenu();
}

void SimpleMenuManager::SetSelectFirstUIObject(bool select) {
  selectFirstUIObject = select;
  if (menuActivated) WaitForHighlight();
}

void SimpleMenuManager::OpenMenu() {
  // Does nothing until WhenCreated has run. Unlike closing, it does not check whether the menu is
  // already open.
  if (menuInitialized) ActivateMenu();
}

Routine SimpleMenuManager::WaitForActivation(float waitTime) {
  co_await Seconds(waitTime);
  OpenMenu();
}

void SimpleMenuManager::CloseMenu() {
  if (menuActivated) DeactivateMenu();
}

void SimpleMenuManager::ActivateMenu() {
  for (SceneObject& object : Alive(UIObjects)) object.SetActive(true);
  if (selectFirstUIObject && firstSelected) WaitForHighlight();
  menuActivated = true;
  onMenuOpened.Raise();
}

void SimpleMenuManager::DeactivateMenu() {
  for (SceneObject& object : Alive(UIObjects)) object.SetActive(false);
  // Also drops a pending focus request, so a menu closed before DrawLabels runs does not take the
  // focus.
  waitingForHighlight = menuActivated = false;
  onMenuClosed.Raise();
}

void SimpleMenuManager::WaitForHighlight() {
  ui::SetFocused(nullptr);
  waitingForHighlight = true;
}

void SimpleMenuManager::DrawLabels() {
  // The exchange clears the request, so the focus is set once and can then move freely.
  if (std::exchange(waitingForHighlight, false)) ui::SetFocused(selectFirstUIObject ? firstSelected : nullptr);
}

void MenuControls::InputUpdate() {
  for (const MenuOpenInput& opener : menuOpenInputs) {
    if (opener.input.Down()) opener.menu->OpenMenu();
  }
}

}  // namespace game::Ulvard::Terrolan
