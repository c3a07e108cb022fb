#pragma once

#include "combat/input/general_input.h"

namespace game::Ulvard::Terrolan {

// A menu: a set of objects that are shown together. Its own object must not be among them.
class SimpleMenuManager : public Component {
 public:
  bool deactivateMenuOnAwake = true;  // which raises onMenuClosed
  Refs<SceneObject> UIObjects;
  Ref<SceneObject> firstSelected;
  Signal<> onMenuOpened, onMenuClosed;

  // Whether opening gives the focus to `firstSelected`.
  bool SelectFirstUIObject() const { return selectFirstUIObject; }
  void SetSelectFirstUIObject(bool select);

  bool MenuActivated() const { return menuActivated; }
  virtual void OpenMenu();
  virtual void OpenMenuDelayed(float delay) { Start(WaitForActivation(delay)); }
  virtual void CloseMenu();

 protected:
  void WhenCreated() override;
  void DrawLabels() override;

  virtual void InitializeMenu() { menuInitialized = true; }
  virtual Routine WaitForActivation(float waitTime);
  virtual void ActivateMenu();
  virtual void DeactivateMenu();

 private:
  void WaitForHighlight();

  bool selectFirstUIObject = false;
  bool waitingForHighlight = false;
  bool menuActivated = false;
  bool menuInitialized = false;
};

struct MenuOpenInput {
  Ref<SimpleMenuManager> menu;
  CustomInput input;
};

// The keys that open menus. Closing is up to each menu's own buttons.
class MenuControls : public GeneralInput {
 public:
  std::vector<MenuOpenInput> menuOpenInputs;

 protected:
  void InputUpdate() override;
};

}  // namespace game::Ulvard::Terrolan
