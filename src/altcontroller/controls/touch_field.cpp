#include "altcontroller/controls/touch_field.h"

#include "engine/input/input.h"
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

void TouchFieldDriver::EachStep() {
  if (FocusScope::IsAnyOpen()) return;
  const Vec2 stick = input::ReadVector("<Gamepad>/rightStick");
  *TouchField::touchDist += stick * Length(stick) * stickSpeed * clocks::Delta();
}

}  // namespace game
