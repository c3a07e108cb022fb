#pragma once

#include "combat/camera/camera_target.h"
#include "engine/core/curve.h"

namespace engine {
class SoundSource;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class VehicleEngines3D;

namespace Space {

// Sets the volumes of two looping sounds by the engines' thrust and boost.
class EngineSoundEffectsController : public Component {
 public:
  Ref<VehicleEngines3D> spaceVehicleEngines;
  Ref<SoundSource> spaceEnginesCruisingAudio, spaceEnginesBoostAudio;
  float maxCruisingAudioVolume = 1;
  Curve throttleToEngineVolumeCurve{{0, 0.2f}, {1, 1}};
  float lateralThrustContribution = 0.25f, verticalThrustContribution = 0.25f, forwardThrustContribution = 0.5f;
  float maxBoostAudioVolume = 1;
  float boostPositiveVolumeChangeSpeed = 7, boostNegativeVolumeChangeSpeed = 3;  // per second

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  void Silence();
  float CruisingVolume() const;
  float NextBoostVolume(float volume) const;
};

}  // namespace Space

// Rumbles with the engines' boost, speed and acceleration, however far away the listener is.
class VehicleEngines3DRumble : public Component {
 public:
  Ref<VehicleEngines3D> engines;
  float maxBoostRumble = 0.25f;
  float maxVelocityThreshold = 100;  // m/s
  float maxVelocityRumble = 0;
  Curve velocityRumbleCurve{{0, 0}, {1, 1}};
  float maxAccelerationThreshold = 100;  // m/s²
  float maxAccelerationRumble = 0.02f;
  Curve accelerationRumbleCurve{{0, 0}, {1, 1}};

 protected:
  void WhenCreated() override;
  void EachStep() override;

 private:
  Ref<Body> rBody;
  Vec3 lastVelocity;
};

// Leans its object, a cockpit or a hull, into the turns and slides of the vehicle above it.
class VehicleControlAnimator : public Component, public ICameraEntityUser {
 public:
  bool specifyCameraViews = false;
  std::vector<Asset<CameraView>> cameraViews;
  Ref<Body> m_Rigidbody;
  float animationLerpSpeed = 0.5f;  // for each step
  bool activated = true;
  // Degrees for each radian a second; for sideways movement, for each m/s.
  float sideRotationToRoll = 20, sideMovementToRoll = -0.15f;
  float verticalTurnFollowing = 8, sideTurnFollowing = 5;

  void SetCameraEntity(Ref<CameraEntity> entity) override;
  void OnCameraViewChanged(Ref<CameraViewTarget> anchor);
  void ResetTransform() { Object().SetLocalRotation(kNoRotation); }

 protected:
  void EachStep() override;

 private:
  Ref<CameraEntity> cameraEntity;
};

}  // namespace game::Ulvard::Terrolan
