#pragma once

#include "app/game.h"
#include "engine/input/input_actions.h"

// What lets a keyboard, a mouse and a gamepad work the on-screen controls, so that there is one path into the game.
// All of them rest while a menu is open.
namespace game {

class Joystick;
class LookJoystick;

// Ahead of the controls that they work.
inline constexpr int kDeviceDriverOrder = -30;

// Deflects the joystick on its object with W A S D or the left stick.
class StickDriver : public Component {
 public:
  StickDriver() { callOrder = kDeviceDriverOrder; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  Ref<Joystick> joystick;
};

// Turns the look area on its object with the mouse or the right stick. While any of these runs, the mouse is captured.
class LookDriver : public Component {
 public:
  float mouseScale = 0.55f;    // canvas units for a pixel, or canvas units a second for a pixel a frame
  Vec2 stickSpeed{1100, 700};  // canvas units a real second, at full tilt
  // For a reader that turns by the delta times the frame's time, and so by less for the same movement of the mouse
  // at a higher frame rate or in slow motion. The mouse then gives a speed, and a pixel turns as far in any frame.
  bool mouseGivesSpeed = false;

  LookDriver() { callOrder = kDeviceDriverOrder; }

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  Ref<LookJoystick> lookArea;
};

// A map of input actions that is live while this component runs.
class ActionDriver : public Component {
 public:
  // See InputActions for the format.
  explicit ActionDriver(std::string_view json) : actions(json) { callOrder = kDeviceDriverOrder; }

  // `handler` is told of every phase of that action, for as long as `owner` lives.
  template <class Owner, class Handler>
  void Bind(std::string_view name, Owner& owner, Handler handler) {
    InputAction& action = actions[name];
    for (auto* phase : {&action.Started, &action.Performed, &action.Canceled}) phase->Listen(owner, handler);
  }

 protected:
  void EachFrame() override;
  void WhenDisabled() override { actions.Disable(); }

 private:
  InputActions actions;
};

}  // namespace game
