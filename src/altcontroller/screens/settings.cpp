/*
 * Copies the walker's current look values into the sliders at the start, and from then on copies
 * each control back when its handler is called. Nothing is stored elsewhere, so the components
 * themselves hold the settings.
 */
#include "altcontroller/screens/settings.h"

#include "altcontroller/controls/joystick.h"
#include "altcontroller/movement/head.h"
#include "engine/ui/controls.h"

namespace game::Pelvrin {
namespace {

constexpr float kMaxSensitivity = 20;
constexpr float kMaxSmoothing = 30;

void SetUp(Slider& slider, float max, float value) {
  slider.max = max;
  slider.SetValueQuietly(value);
}

}  // namespace

// The toggles are not filled in here, so they must already match the sticks.
void Settings::WhenStarted() {
  SetUp(*sensivity, kMaxSensitivity, controller->sensivity);
  SetUp(*cameraSpeedSmoothX, kMaxSmoothing, controller->rotateSpeedSmooth);
  SetUp(*cameraSpeedSmoothY, kMaxSmoothing, cameraRotation->rotateSpeedSmooth);
}

// LookTurn reads this whenever it is asked, so the change tells from the next turn.
void Settings::ChangeSensivity() { controller->sensivity = sensivity->Value(); }

// X is the body's turn, smoothed by the walker, and Y the camera's tilt.
void Settings::ChangeCameraSpeedSmoothX() { controller->rotateSpeedSmooth = cameraSpeedSmoothX->Value(); }

void Settings::ChangeCameraSpeedSmoothY() { cameraRotation->rotateSpeedSmooth = cameraSpeedSmoothY->Value(); }

void Settings::ChangeFixedJoystickState() {
  for (Joystick& joystick : Alive(joysticks)) joystick.SetFixedJoystickState(fixedJoystickState->IsOn());
}

void Settings::ChangeFadingJoystickState() {
  for (Joystick& joystick : Alive(joysticks)) joystick.SetFadingJoystickState(fadingJoystickState->IsOn());
}

}  // namespace game::Pelvrin
