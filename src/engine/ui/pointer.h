#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

inline constexpr int kMousePointer = -1;

// A finger, the mouse, or a Shortcut posing as a finger.
struct PointerState {
  int id = kMousePointer;  // a finger's is its Touch's; the others' are negative
  Vec2 position;           // pixels
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 wheel;
  bool down = false;
};

// A control may keep it: it stays live while that pointer is down.
using Pointer = std::shared_ptr<const PointerState>;

// A pointer lands on the frontmost Graphic that takes pointers. Each kind of event then rises to the nearest object
// with a running component that implements its interface.

// The release goes to the control that took the press.
class PressHandler {
 public:
  virtual void WhenPressed(const Pointer&) {}
  virtual void WhenReleased(const Pointer&) {}
  // Released over it, without having dragged something else.
  virtual void WhenClicked(const Pointer&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void WhenDragBegins(const Pointer&) {}
  virtual void WhenDragged(const Pointer&) {}
  virtual void WhenDragEnds(const Pointer&) {}

 protected:
  ~DragHandler() = default;
};

// A finger enters when it lands or slides in, and leaves when it lifts or slides out.
class HoverHandler {
 public:
  virtual void WhenPointerEnters(const Pointer&) {}
  virtual void WhenPointerLeaves(const Pointer&) {}

 protected:
  ~HoverHandler() = default;
};

class WheelHandler {
 public:
  virtual void WhenWheelTurns(const Pointer&) = 0;

 protected:
  ~WheelHandler() = default;
};

// Turns presses into signals, for wiring in recipes.
class PressSignals : public Component, public PressHandler {
 public:
  Signal<> Pressed, Released;

  void WhenPressed(const Pointer&) override { Pressed.Raise(); }
  void WhenReleased(const Pointer&) override { Released.Raise(); }
};

// Lets keys, mouse buttons and gamepad buttons work the control on its object: while one is held, a finger of its own
// rests on the control. It acts only while the control is active and no FocusScope elsewhere is open. A mouse button
// counts only while the cursor is locked.
class Shortcut : public Component {
 public:
  std::vector<std::string> controls;  // paths, as for input::Read
  float holdTime = 0;                 // real seconds before a gamepad button presses

  explicit Shortcut(std::vector<std::string> controls = {});

  // What to press on the device that the player used last, such as "Tab"; empty on a touchscreen.
  std::string Hint() const;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

namespace ui {

// The object of the frontmost Graphic that takes pointers there.
Ref<SceneObject> HitTest(Vec2 screenPoint);

// What has the focus of the keyboard and the gamepad.
Ref<SceneObject> Focused();
void SetFocused(Ref<SceneObject> object);

}  // namespace ui

}  // namespace engine
