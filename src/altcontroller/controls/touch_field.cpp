#include "altcontroller/controls/touch_field.h"

#include "engine/input/input.h"
#include "engine/input/input_events.h"
#include "engine/platform/application.h"
#include "engine/ui/controls.h"
#include "player/simple/shooting_button.h"

namespace game {

void TouchField::WhenEnabled() { ShootingButton::OnShotDown->Listen(*this, &TouchField::Follow); }

void TouchField::WhenDisabled() { ShootingButton::OnShotDown->Forget(*this); }

void TouchField::Follow(bool pressed, const Pointer& pointer) {
  // A key that presses the fire button has no place to follow, and must not interrupt a drag of the mouse.
  const bool isKey = pointer->id < kMousePointer;
  if (isKey) return;
  isPressed = pressed;
  if (!pressed) return;
  pointerId = pointer->id;
  pointerOld = pointer->position;
}

void TouchField::EachStep() {
  const Vec2 position = isPressed ? PointerPosition() : pointerOld;
  *touchDist = position - std::exchange(pointerOld, position);
}

Vec2 TouchField::PointerPosition() const {
  const std::span<const Touch> touches = input::Touches();
  const auto touch = std::ranges::find(touches, pointerId, &Touch::id);
  return touch != touches.end() ? touch->position : input::MousePosition();
}

void TouchFieldDriver::WhenEnabled() {
  if (!application::IsMobile()) input::SetCursor({.locked = true, .visible = false});
}

void TouchFieldDriver::WhenDisabled() { input::SetCursor({}); }

// The mouse moves by the frame, and the field by the step: what a frame without a step moved waits for the next one.
void TouchFieldDriver::EachFrame() {
  if (input::IsCursorCaptured()) mouseMoved += input::MouseDelta() * mouseScale;
}

void TouchFieldDriver::EachStep() {
  const Vec2 moved = std::exchange(mouseMoved, {});
  if (FocusScope::IsAnyOpen()) return;
  const Vec2 stick = input::ReadVector("<Gamepad>/rightStick");
  *TouchField::touchDist += moved + stick * Length(stick) * stickSpeed * clocks::Delta();
}

}  // namespace game
