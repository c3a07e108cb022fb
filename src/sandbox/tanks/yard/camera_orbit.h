#pragma once

#include "app/game.h"

namespace game {

// A camera that the mouse swings around a target, by turning the camera's parent. It captures the mouse while it runs.
class CameraOrbit : public Component {
 public:
  Ref<SceneObject> target;
  float cameraDistance = 10, cameraFOV = 75;
  // While the right button is held.
  float aimingCameraDistance = 4, aimingCameraFOV = 45;
  float aimingTime = 0;  // the rate at which it closes in and draws back, per second
  float MouseSensitivity = 4;
  float OrbitDampening = 10;                  // per second
  float minRotation = -30, maxRotation = 90;  // of the pitch
  bool stabilizeWeapons = false;              // it can aim, and ignores how the pivot's own parent is turned
  bool CameraDisabled = false;                // the mouse does nothing

  float pitch = 0, yaw = 0;

 protected:
  void WhenStarted() override;
  void EachStep() override;
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  void Zoom();
  void MovePivot(SceneObject& pivot) const;

  float distance = 0, fieldOfView = 0;
};

}  // namespace game
