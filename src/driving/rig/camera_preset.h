#pragma once

#include "app/game.h"

namespace game::Drosk {

// One view of the chase camera. Rates are per second, and speeds of the car in m/s.
struct CameraPreset {
  std::string PresetName;
  // Markers of the view's pose for the smallest vehicle and, optionally, the largest. They are destroyed once read.
  Ref<SceneObject> MinCameraLocalPosition{}, MaxCameraLocalPosition{};
  float MinTargetVehicleSize = 5, MaxTargetVehicleSize = 40;

  // The view falls back as the car gathers speed, and closes in as it brakes.
  bool EnableGForceOffset = false;
  float AccelerationGForceMultiplier = 20, BrakeGForceMultiplier = 10;
  float GForceLerp = 0.01f;  // on each step

  // The camera trails the car, instead of being fixed to it.
  bool EnableVelocityOffset = true;
  float SetPositionSpeed = 10, RotatedManuallySetPositionSpeed = 50;
  float VelocityMultiplier = 0;  // it aims this many seconds ahead of the car

  // Without this, the camera always looks the same way.
  bool EnableRotation = false;
  float MinVerticalAngle = -15, MaxVerticalAngle = 40;
  float MinDistanceForRotation = 0.1f;  // it turns only while it trails by this much
  float SetRotationSpeed = 5;
  float AdditionalRotationMultiplier = 0.5f;  // the share of a slide by which it turns towards the car's nose

  float StandardFOV = 60, BoostFOV = 75;
  float ChangeFovSpeed = 5;
  float SplitScreenFOVMultiplayer = 0.66f;

  bool EnableShake = true;
  Vec2 ShakeCameraRadius{0.08f, 0.08f};
  float ShakeSpeed = 1;
  float MinSpeedForStartShake = 15, MaxSpeedForMaxShake = 60;

  // Read from the markers.
  Vec3 GetMinLocalPosition{}, GetMaxLocalPosition{};
  Quat GetMinLocalRotation{}, GetMaxLocalRotation{};

  void Init();
  Pose PoseFor(float vehicleSize) const;
};

}  // namespace game::Drosk
