/*
 * Turns the state of a vehicle's engines and body into sound, rumble and a leaning cockpit. The
 * sounds are set each frame from the engine inputs, while the rumble and the lean follow the
 * body's velocity step by step. The lean also depends on the camera, whose view changes switch it
 * on and off.
 */
#include "combat/effects/engine_feedback.h"

#include "combat/camera/camera_entity.h"
#include "combat/engines/vehicle_engines_3d.h"
#include "combat/rumble/rumble_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {
namespace {

// A boost on two axes is longer than 1, so it is capped: (1, 0, 1) has a length of about 1.41 and
// counts as 1.
float BoostAmount(const Engines& engines) { return std::min(Length(engines.BoostInputs()), 1.f); }

}  // namespace

namespace Space {

void EngineSoundEffectsController::WhenCreated() {
  // NextBoostVolume works from the volume the source already has, so it has to start at 0 to fade
  // in.
  Silence();
  EachFrame();
}

void EngineSoundEffectsController::EachFrame() {
  // With the engines off both sounds stop at once, without the fade.
  if (!spaceVehicleEngines || !spaceVehicleEngines->EnginesActivated()) return Silence();
  if (spaceEnginesCruisingAudio) spaceEnginesCruisingAudio->volume = CruisingVolume();
  if (spaceEnginesBoostAudio) spaceEnginesBoostAudio->volume = NextBoostVolume(spaceEnginesBoostAudio->volume);
}

void EngineSoundEffectsController::Silence() {
  if (spaceEnginesCruisingAudio) spaceEnginesCruisingAudio->volume = 0;
  if (spaceEnginesBoostAudio) spaceEnginesBoostAudio->volume = 0;
}

float EngineSoundEffectsController::CruisingVolume() const {
  const Vec3 contributions{lateralThrustContribution, verticalThrustContribution, forwardThrustContribution};
  // Reverse counts as much as forward. With the default weights, full forward thrust alone gives
  // 0.5, and all three axes at full give 1.
  const float thrust = Dot(contributions, glm::abs(spaceVehicleEngines->MovementInputs()));
  return throttleToEngineVolumeCurve.Evaluate(thrust) * maxCruisingAudioVolume;
}

float EngineSoundEffectsController::NextBoostVolume(float volume) const {
  const float boostTargetVolume = BoostAmount(*spaceVehicleEngines) * maxBoostAudioVolume;
  const float speed = volume < boostTargetVolume ? boostPositiveVolumeChangeSpeed : boostNegativeVolumeChangeSpeed;
  // Closes a share of the gap: at a speed of 7 and a frame of 0.02 s, 14% of it.
  return Lerp(volume, boostTargetVolume, speed * clocks::Delta());
}

}  // namespace Space

void VehicleEngines3DRumble::WhenCreated() { rBody = engines->Get<Body>(); }

void VehicleEngines3DRumble::EachStep() {
  const auto rumble = RumbleManager::Instance();
  if (!rumble) return;
  const float speed = Length(rBody->Velocity());
  // This is the change of speed, not of velocity, so a turn at constant speed gives 0. Braking
  // gives a negative value, which Clamp01 turns into no rumble.
  const float acceleration = (speed - Length(lastVelocity)) / clocks::Delta();
  lastVelocity = rBody->Velocity();
  rumble->AddSingleFrameRumble(std::max({
      BoostAmount(*engines) * maxBoostRumble,
      velocityRumbleCurve.Evaluate(Clamp01(Ratio(speed, maxVelocityThreshold))) * maxVelocityRumble,
      accelerationRumbleCurve.Evaluate(Clamp01(Ratio(acceleration, maxAccelerationThreshold))) * maxAccelerationRumble,
  }));
}

void VehicleControlAnimator::SetCameraEntity(Ref<CameraEntity> entity) {
  // The old camera must be let go before it is replaced, or its view changes would still arrive
  // here.
  if (cameraEntity) cameraEntity->onCameraViewTargetChanged.Forget(*this);
  cameraEntity = entity;
  if (!entity) return;
  OnCameraViewChanged(entity->CurrentViewTarget());
  entity->onCameraViewTargetChanged.Listen(*this, &VehicleControlAnimator::OnCameraViewChanged);
}

void VehicleControlAnimator::OnCameraViewChanged(Ref<CameraViewTarget> anchor) {
  // Otherwise a view without the animation would show the object stuck in its last lean.
  ResetTransform();
  activated = !specifyCameraViews || (anchor && Contains(cameraViews, anchor->cameraView));
}

void VehicleControlAnimator::EachStep() {
  if (!activated) return;
  const Vec3 spin = m_Rigidbody->Object().DirectionToLocal(m_Rigidbody->AngularVelocity());
  const Vec3 slide = m_Rigidbody->Object().DirectionToLocal(m_Rigidbody->Velocity());
  // With the defaults, a yaw rate of 1 radian a second asks for 5 degrees of yaw and -20 of roll.
  const Quat lean = Euler(spin.x * verticalTurnFollowing, spin.y * sideTurnFollowing,
                          slide.x * sideMovementToRoll - spin.y * sideRotationToRoll);
  Object().SetLocalRotation(Slerp(Object().LocalRotation(), lean, animationLerpSpeed));
}

}  // namespace game::Ulvard::Terrolan
