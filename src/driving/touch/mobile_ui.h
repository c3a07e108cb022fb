#pragma once

#include "app/game.h"
#include "engine/ui/controls.h"

namespace game {

// Shows one layout of driving controls at a time, and none unless it is on a phone.
class MobileUI : public Component {
 public:
  Ref<Button> SelectNextControl;
  Ref<Text> CurrentControlText;  // shows the name of the layout's object
  Refs<SceneObject> AllControls;
  int SelectedIndex = 0;

  void SelectControl(int index);
  void OnSelectNextControl();

 protected:
  void WhenStarted() override;
};

// A button that tells how it is being touched.
class CustomButton : public Button {
 public:
  bool IsPointerInside = false;

  bool Pressed() const { return IsPressed(); }

  void WhenPointerEnters(const Pointer&) override { IsPointerInside = true; }
  void WhenPointerLeaves(const Pointer&) override { IsPointerInside = false; }
};

// The measures of a panel of buttons that slides open, in canvas units. It does nothing by itself.
struct MobileButtonsPanel {
  float CloseY = 0, OpenY = 0;
  float OpenCloseSpeed = 1000;
  Ref<Button> OpenButton, CloseButton;
  Ref<UiRect> RectTR;
  float TargetY = 0;
};

}  // namespace game
