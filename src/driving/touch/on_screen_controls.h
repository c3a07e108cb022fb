#pragma once

#include <optional>

#include "app/game.h"
#include "engine/ui/pointer.h"

namespace game {

// Base of a control on the screen that poses as a key, a trigger or a stick, and so reaches the same bindings.
class OnScreenControl : public Component {
 public:
  std::string m_ControlPath;  // such as "<Gamepad>/rightTrigger"

 protected:
  void SendValueToControl(float value) const;
};

// A pedal or a button, held for as long as its finger is down. It also drives a tank forwards or back.
class OnScreenButtonCustom : public OnScreenControl, public PressHandler {
 public:
  float dir = 0;  // the tank's vertical axis while it is pressed
  bool Pressed = false;

  void OnPointerUp();
  // Lets go, if it is pressed.
  void Disable();

  void WhenPressed(const Pointer& pointer) override;
  void WhenReleased(const Pointer&) override { OnPointerUp(); }

 protected:
  void EachFrame() override;
  void WhenDisabled() override { Disable(); }

 private:
  void Send(float value) const;

  std::optional<int> Touch;  // its id
};

// An area that is held while a pointer is over it, so that a thumb can slide from one to the next.
class OnScreenTriggerEnterExit : public OnScreenControl, public HoverHandler {
 public:
  float value = 0;

  // Lets go, if it is held.
  void Disable();

  void WhenPointerEnters(const Pointer&) override { SendValueToControl(value = 1); }
  void WhenPointerLeaves(const Pointer&) override { SendValueToControl(value = 0); }

 protected:
  void WhenDisabled() override { Disable(); }
};

}  // namespace game
