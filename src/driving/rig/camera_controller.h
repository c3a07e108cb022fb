#pragma once

#include "driving/rig/camera_preset.h"
#include "driving/rig/initialize_player.h"

namespace engine {
class SoundSource;
}

namespace game {
class LookJoystick;
class UserInput;
}  // namespace game

namespace game::Drosk {

// The chase camera. Its own object trails the car; under it nest the yaw, the pitch, the view, the shake and the
// camera. It looks the way the car travels, unless the player has turned it by hand and not yet driven on.
class CameraController : public InitializePlayer {
 public:
  using CameraPreset = Drosk::CameraPreset;

  std::vector<CameraPreset> CameraPresets;  // at least one
  Ref<SceneObject> HorizontalRotation, VerticalRotation, CameraViewTransform, CameraShakeTransform;
  Ref<Camera> MainCamera;
  float ChangeCameraSpeed = 5;       // of the move between presets, per second
  float DistanceAfterMouseMove = 5;  // how far the car drives before a view turned by hand swings back

  LayerMask ObstacleMask;  // only what is fixed counts: vehicles and loose things never push the view in
  float DistanceToObstacle = 0.1f;

  Ref<SoundSource> SpeedWindSource;  // optional
  float WindSoundStartSpeed = 20, WindSoundMaxSpeed = 100;
  float WindSoundStartPitch = 0.6f, WindSoundMaxPitch = 1.5f;

  // The viewports of a split screen.
  Vec2 CameraRectSize{1, 0.5f}, CameraRectPosP1{0, 0.5f}, CameraRectPosP2{0, 0};

  int PlayerIndex = 0;  // names the stored choice of preset
  int ActivePresetIndex = -1;

  bool Initialize(Ref<VehicleController> vehicle) override;

  const CameraPreset& ActivePreset() const { return CameraPresets.at(ActivePresetIndex); }
  bool СameraRotatedManually() const { return CurrentDistanceAfterMouseMove > 0; }
  Vec3 TargetPoint();

  void SetNextCamera();
  void SoftMoveCamera();
  // Takes up the active preset: at once, or else by leaving the pose to a soft move.
  void UpdateActiveCamera(bool fastCameraRotation);
  void OnResetCar();
  void OnStartRotateCamera(Vec2 /*pos*/) { ManualRotation = true; }
  void OnEndRotateCamera(Vec2 /*pos*/) { ManualRotation = false; }

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void EachStep() override;
  void AfterMovement() override;

 private:
  Routine Attach();
  void JumpBehindVehicle();
  void FaceWithVehicle();
  std::string PresetKey() const;
  float SizeWithTrailer() const;
  Routine MoveSoftly();

  void ReadLook();
  void ChooseRotation();
  void AimAlongTravel();
  void Turn();
  void Follow();
  void WidenForBoost();
  bool CheckObstacles();
  void ApplyGForce();
  void UpdateEffects();
  void BlowWind(float speed);
  void Shake(float speed);

  Ref<UserInput> UserControl;
  Ref<LookJoystick> lookJoystick;
  bool hasStarted = false;

  int64_t CurrentFrame = -1;  // for which _TargetPoint holds
  Vec3 _TargetPoint, PrevTargetPoint;
  float SetCameraSpeed = 0;
  float SqrMinDistance = 0;

  bool ManualRotation = false;
  float CurrentDistanceAfterMouseMove = 0;
  float CurrentManualRotationAngle = 0, TargetManualRotationAngle = 0;
  Quat TargetHorizontalRotation;
  float TargetVerticalRotation = 0;

  Vec3 LocalCameraPos;  // of the view, with nothing in the way
  float RayDistance = 0;
  RoutineHandle softMove;

  float CarSpeedDelta = 0, PrevCarSpeed = 0;
  Vec3 TargetShakeCameraPos;
};

}  // namespace game::Drosk
