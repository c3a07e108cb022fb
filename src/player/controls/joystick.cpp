/*
 * Turns a touch, or a direction from a device, into an input vector no longer than 1 and moves the
 * handle to match. Presses, drags and Deflect meet in SetOffset, which drops a locked axis, lets
 * the virtual HandleInput adjust the input and then draws the handle. A touch takes precedence, so
 * Deflect does nothing until it ends. The appearing sticks place and show their background before
 * the base class handles the press.
 */
#include "player/controls/joystick.h"

#include "engine/ui/ui_rect.h"

namespace game {

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};
// A snapped stick has eight sectors; this is from the middle of one to its edge, in degrees.
constexpr float kHalfSector = 22.5f;

}  // namespace

void Joystick::WhenStarted() {
  handleRange = std::abs(handleRange);
  deadZone = std::abs(deadZone);
  baseRect = Get<UiRect>();
  canvas = GetInParents<Canvas>();
  if (!canvas) log::Error("The Joystick is not placed inside a canvas");

  // WhenDragged takes its offsets from the pivot, so the pivot has to be the centre.
  background->SetPivot(kMiddle);
  handle->SetAnchors(kMiddle, kMiddle);
  handle->SetPivot(kMiddle);
  handle->SetAnchoredPosition({});
}

// A stick disabled in mid-touch would otherwise keep its last input.
void Joystick::WhenDisabled() { WhenReleased(nullptr); }

void Joystick::WhenPressed(const Pointer& pointer) {
  // Must precede WhenDragged, which ignores an untouched stick. The press itself can thus deflect
  // it.
  touched = true;
  WhenDragged(pointer);
  OnDown.Raise();
}

void Joystick::WhenDragged(const Pointer& pointer) {
  if (!touched) return;
  const Vec2 offset = background->ScreenToLocal(pointer->position);
  // Measured in radii: on a background 200 wide, a touch 50 right of the centre gives 50 / 100 =
  // 0.5.
  SetOffset({Ratio(offset.x, Radius().x), Ratio(offset.y, Radius().y)});
}

void Joystick::WhenReleased(const Pointer&) {
  touched = false;
  input = {};
  ShowDeflection();
}

void Joystick::Deflect(Vec2 direction) {
  if (!touched) SetOffset(ClampLength(direction, 1));
}

void Joystick::SetOffset(Vec2 offset) {
  input = {axisOptions == AxisOptions::Vertical ? 0 : offset.x, axisOptions == AxisOptions::Horizontal ? 0 : offset.y};
  HandleInput(Length(input), Normalized(input), Radius());
  ShowDeflection();
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2) {
  // With a dead zone of 0.2, a length of 0.2 becomes zero while 0.3 passes unchanged, without
  // rescaling. A length of 1.5 is cut to 1.
  if (magnitude <= deadZone) {
    input = {};
  } else if (magnitude > 1) {
    input = normalised;
  }
}

void Joystick::ShowDeflection() { handle->SetAnchoredPosition(input * Radius() * handleRange); }

Vec2 Joystick::Radius() const { return background->Size() / 2.f; }

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
  if (value == 0) return 0;
  // A stick with one axis has no sectors to tell apart.
  if (axisOptions != AxisOptions::Both) return Sign(value);
  // This is 0 for a sideways input and 90 for straight up or down. At 10 degrees from up it is 80,
  // above 67.5, so the horizontal value snaps to 0. At 30 degrees it is 60, which neither test
  // catches, so both axes keep their sign.
  const float fromSideways = std::abs(Angle(input, Vec2{0, 1}) - 90);
  const bool acrossTheAxis =
      snapAxis == AxisOptions::Horizontal ? fromSideways > 90 - kHalfSector : fromSideways < kHalfSector;
  return acrossTheAxis ? 0 : Sign(value);
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
  // A press can come before the start, in the frame in which the stick appears.
  const Ref<UiRect> area = baseRect ? baseRect : Get<UiRect>();
  // The local point is relative to the area's pivot, and the added term makes it relative to the
  // background's anchor. With a pivot of 0.5, an anchor of 0 and a width of 400, it adds 200.
  return area->ScreenToLocal(screenPoint) + (area->Pivot() - background->AnchorMax()) * area->Size();
}

void AppearingJoystick::WhenStarted() {
  Joystick::WhenStarted();
  Show(false);
}

void AppearingJoystick::WhenPressed(const Pointer& pointer) {
  // Moved before the base class measures the touch against the background, so that the offset is
  // taken from the new place.
  background->SetAnchoredPosition(ScreenPointToAnchoredPosition(pointer->position));
  Show(true);
  Joystick::WhenPressed(pointer);
}

void AppearingJoystick::WhenReleased(const Pointer& pointer) {
  Show(false);
  Joystick::WhenReleased(pointer);
}

void AppearingJoystick::Show(bool shown) {
  background->Object().SetActive(shown);
  if (restingMark) restingMark->SetActive(!shown);
}

void FloatingJoystick::WhenStarted() {
  AppearingJoystick::WhenStarted();
  *joystikController = this;
}

void DynamicJoystick::WhenStarted() {
  moveThreshold = std::abs(moveThreshold);
  AppearingJoystick::WhenStarted();
}

void DynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
  if (magnitude > moveThreshold) {
    // Only the excess moves the background: with a threshold of 1, a length of 1.5 and a radius of
    // 100, it follows the finger by 50.
    background->SetAnchoredPosition(background->AnchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
  }
  // Still gets the length from before the move, so a long drag is cut to 1 as usual.
  Joystick::HandleInput(magnitude, normalised, radius);
}

}  // namespace game
