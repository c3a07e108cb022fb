#pragma once

#include "app/game.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class PelvrinCameraRotation;
class PelvrinMovement;

// Describes a centred heading over a group of tuning values, for tools that list them. The game never reads it.
struct CenterHeader {
  std::string Header;
  float Height = 0;
  float Spacing = 0;
};

namespace Pelvrin {

class Joystick;

// Lets the player tune the walker's look and its stick, for as long as the scene lasts. It sits outside the panel
// that it opens.
class Settings : public Component {
 public:
  Refs<Joystick> joysticks;
  Ref<PelvrinMovement> controller;
  Ref<PelvrinCameraRotation> cameraRotation;

  Ref<SceneObject> settingsField;  // the panel
  Ref<Slider> sensivity, cameraSpeedSmoothX, cameraSpeedSmoothY;
  Ref<Toggle> fixedJoystickState, fadingJoystickState;  // to be made as the sticks start

  // Opens the panel, or closes it.
  void EnableSettings() { settingsField->SetActive(!settingsField->IsActiveSelf()); }

  // Each takes its value from its control.
  void ChangeSensivity();
  void ChangeCameraSpeedSmoothX();
  void ChangeCameraSpeedSmoothY();
  void ChangeFixedJoystickState();
  void ChangeFadingJoystickState();

 protected:
  void WhenStarted() override;
};

}  // namespace Pelvrin
}  // namespace game
