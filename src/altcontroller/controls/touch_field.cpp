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

// A step overwrites the field, and with it what was added; without a step in between, this frame's addition takes the
// place of the last one's.
void TouchFieldDriver::EachFrame() {
  Vec2 drag{};
  if (!FocusScope::IsAnyOpen()) {
    const float stepsInFrame = Ratio(clocks::StepDelta(), clocks::Delta());
    if (input::IsCursorCaptured()) drag += input::MouseDelta() * mouseScale * stepsInFrame;
    const Vec2 stick = input::ReadVector("<Gamepad>/rightStick");
    drag += stick * Length(stick) * stickSpeed * clocks::StepDelta();
  }
  *TouchField::touchDist += drag - std::exchange(added, drag);
}

}  // namespace game
