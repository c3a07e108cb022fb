#include "altcontroller/controls/joystick.h"

#include "altcontroller/controls/run_field.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"

namespace game {
namespace Pelvrin {
namespace {

constexpr float kFadedOut = 0.01f;

float StickOrAxis(float stick, std::string_view axis) {
  return stick != 0 || FocusScope::IsAnyOpen() ? stick : input::GetAxis(axis);
}

}  // namespace

float Joystick::Horizontal() { return StickOrAxis(InputV->x, "Horizontal"); }

float Joystick::Vertical() { return StickOrAxis(InputV->y, "Vertical"); }

// Not when it starts: a thumb can land before its first frame.
void Joystick::WhenCreated() {
  *InputV = {};
  background = joystick->Get<UiRect>();
  StartJostick = background->AnchoredPosition();
  if (fadingJoystick) ChangeJoystickAlpha(0);
}

void Joystick::SetFadingJoystickState(bool fading) {
  fadingJoystick = fading;
  ChangeJoystickAlpha(fading ? 0 : 1);
}

void Joystick::WhenPressed(const Pointer& pointer) {
  doFade = false;
  if (!fixedJoystick) joystick->Object().SetPosition({pointer->position, 0});
  WhenDragged(pointer);
  ChangeJoystickAlpha(1);
}

void Joystick::WhenDragged(const Pointer& pointer) {
  const Vec2 local = background->ScreenToLocal(pointer->position), radius = background->Size() / 2.f;
  Deflect(ClampLength(Vec2(Ratio(local.x, radius.x), Ratio(local.y, radius.y)), 1));
}

void Joystick::WhenReleased(const Pointer&) {
  doFade = true;
  Deflect({});
}

void Joystick::Deflect(Vec2 value) {
  *InputV = value;
  handle->Get<UiRect>()->SetAnchoredPosition(value * background->Size() / 2.f);
}

void Joystick::FadingJoystick() {
  if (!doFade) return;
  if (HasFadedOut() || !fadingJoystick) {
    background->SetAnchoredPosition(StartJostick);
  } else {
    ChangeJoystickAlpha(SmoothDamp(mainColor.a, 0, currentColorAlpha, timeToFadeIn, clocks::Delta()));
  }
}

void Joystick::ChangeJoystickAlpha(float alpha) {
  mainColor.a = alpha;
  joystick->color = handle->color = mainColor;
}

bool Joystick::HasFadedOut() const { return mainColor.a <= kFadedOut; }

}  // namespace Pelvrin

void JoystickWithRunField::WhenCreated() {
  imageRunField = runField->Get<Image>();
  imageRunField->takesPointers = false;
  Joystick::WhenCreated();
}

void JoystickWithRunField::WhenPressed(const Pointer& pointer) {
  Joystick::WhenPressed(pointer);
  imageRunField->takesPointers = true;
}

void JoystickWithRunField::WhenDragged(const Pointer& pointer) {
  Joystick::WhenDragged(pointer);
  runField->WhenDragged(pointer);
}

void JoystickWithRunField::WhenReleased(const Pointer& pointer) {
  Joystick::WhenReleased(pointer);
  imageRunField->takesPointers = false;
}

void JoystickWithRunField::FadingJoystick() {
  if (HasFadedOut() && RunField::IsLockRun()) AppearanceRunField();
  Joystick::FadingJoystick();
}

void JoystickWithRunField::AppearanceRunField() {
  float& alpha = imageRunField->color.a;
  alpha = SmoothDamp(alpha, 1, current_color_alpha_field, timeToFadeIn, clocks::Delta());
}

void JoystickWithRunField::ChangeJoystickAlpha(float alpha) {
  Joystick::ChangeJoystickAlpha(alpha);
  imageRunField->color = mainColor;
}

}  // namespace game
