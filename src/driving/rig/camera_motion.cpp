/*
 * Moves the rig after the vehicle has moved: AfterMovement chooses the target angles, turns
 * towards them, follows the target point, sets the field of view, and places the view clear of
 * obstacles before wind and shake are applied. EachStep separately smooths the change in speed
 * that ApplyGForce turns into a shift of the view. A look by hand is kept as a distance still to
 * be driven, and the choice of angles, the turning and the following all depend on whether it is
 * used up.
 */
#include "app/extensions.h"
#include "app/layers.h"
#include "driving/input/user_input.h"
#include "driving/rig/camera_controller.h"
#include "driving/vehicles/car_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "player/controls/look_joystick.h"
#include "player/controls/tank_controls.h"

namespace game::Drosk {
namespace {

constexpr float kFollowSpeedEasing = 5;             // per second
constexpr float kLeastSlide = 1, kMostSlide = 120;  // the degrees of slide that turn the view
constexpr float kShakeArrivedSquared = 1e-10f;

bool IsFixed(const RayHit& hit) {
  // Parts of a vehicle do not count even when kinematic, or the followed car itself could pull the
  // view in.
  return (!hit.body || hit.body->IsKinematic()) && !hit.Object().GetInParents<VehicleController>();
}

}  // namespace

void CameraController::EachStep() {
  if (!Vehicle) return;
  // From 20 to 21 the change is 1; with a GForceLerp of 0.1, a CarSpeedDelta of 0 then becomes
  // 0.1.
  const float change = Vehicle->CurrentSpeed - std::exchange(PrevCarSpeed, Vehicle->CurrentSpeed);
  CarSpeedDelta = Lerp(CarSpeedDelta, change, ActivePreset().GForceLerp);
}

void CameraController::AfterMovement() {
  if (!Vehicle) return;
  // Whatever asked earlier in this frame did so before the car had moved.
  CurrentFrame = -1;
  // This must come before Follow: AimAlongTravel takes its direction from the gap between the
  // rig's old position and the new target point, which Follow narrows or closes.
  ChooseRotation();
  Turn();
  Follow();
  WidenForBoost();
  if (!softMove.IsRunning() && !CheckObstacles()) ApplyGForce();
  UpdateEffects();
}

void CameraController::ReadLook() {
  if (!UserControl) return;
  if (!lookJoystick) lookJoystick = FindTagged(tag::kVehicleLook, Search::WithInactive)->Get<LookJoystick>();
  const bool isLeftOver = !lookJoystick->_pressed && (*TanksControlls::instance)->VerticalValue != 0;
  mouseDelta = isLeftOver ? Vec2{} : lookJoystick->deltaPos;
  // With a UserInput driver the flag is set anew here, so a finger held still counts as letting
  // go, and the countdown of distance begins.
  pressedLoook = ManualRotation = mouseDelta != Vec2{};
}

void CameraController::ChooseRotation() {
  const CameraPreset& preset = ActivePreset();
  if (!preset.EnableRotation) {
    TargetVerticalRotation = 0;
    TargetHorizontalRotation = kNoRotation;
    return;
  }
  ReadLook();
  if (ManualRotation) {
    // The first turn by hand starts from a level pitch; later ones go on from the pitch reached.
    const float pitch = СameraRotatedManually() ? TargetVerticalRotation : 0;
    TargetManualRotationAngle += mouseDelta.x;
    TargetVerticalRotation = Clamp(pitch - mouseDelta.y, preset.MinVerticalAngle, preset.MaxVerticalAngle);
    CurrentDistanceAfterMouseMove = DistanceAfterMouseMove;
  } else if (СameraRotatedManually()) {
    // The countdown goes by distance, not time: from 5, at speed 10 and 0.02 s, it loses 0.2 a
    // frame and lasts 25 frames. At speed 0 the view stays where the player put it.
    CurrentDistanceAfterMouseMove -= Vehicle->CurrentSpeed * clocks::Delta();
  } else {
    AimAlongTravel();
    // Both angles keep to the current yaw, so that the next turn by hand starts without a jump.
    CurrentManualRotationAngle = TargetManualRotationAngle = HorizontalRotation->Angles().y;
  }
}

void CameraController::AimAlongTravel() {
  const CameraPreset& preset = ActivePreset();
  const Vec3 travel = TargetPoint() - Position();
  const Vec3 level = VectorExtentions::ZeroHeight(travel);
  // So short a gap gives no steady direction, so the last targets stay in force.
  if (LengthSquared(level) < SqrMinDistance) return;

  const float pitch = std::atan2(-travel.y, Length(level)) * kRadToDeg;
  TargetVerticalRotation = Clamp(pitch, preset.MinVerticalAngle, preset.MaxVerticalAngle);
  TargetHorizontalRotation = LookRotation(level);
  const float slide = Vehicle->VelocityAngle;
  // On the ground, a slide of 30 with a multiplier of 0.5 turns the yaw by -15 degrees. In the
  // air, or outside the limits, the view keeps to the line of travel.
  if (Vehicle->VehicleIsGrounded() && std::abs(slide) > kLeastSlide && std::abs(slide) < kMostSlide) {
    TargetHorizontalRotation *= AngleAxis(-slide * preset.AdditionalRotationMultiplier, kUp);
  }
}

void CameraController::Turn() {
  const float share = ActivePreset().SetRotationSpeed * clocks::Delta();
  if (СameraRotatedManually()) {
    // Plain angles are blended here, so a target of 270 from 0 is reached by way of 90 and 180; a
    // rotation would keep no such count of the turn.
    CurrentManualRotationAngle = Lerp(CurrentManualRotationAngle, TargetManualRotationAngle, share);
    HorizontalRotation->SetRotation(AngleAxis(CurrentManualRotationAngle, kUp));
  } else {
    HorizontalRotation->SetRotation(Lerp(HorizontalRotation->Rotation(), TargetHorizontalRotation, share));
  }
  VerticalRotation->SetLocalRotation(
      Lerp(VerticalRotation->LocalRotation(), AngleAxis(TargetVerticalRotation, kRight), share));
}

void CameraController::Follow() {
  const CameraPreset& preset = ActivePreset();
  const float time = clocks::Delta();
  const float speed = СameraRotatedManually() ? preset.RotatedManuallySetPositionSpeed : preset.SetPositionSpeed;
  // The follow speed is itself eased, so that the switch between a manual and an ordinary view
  // does not jerk the rig.
  SetCameraSpeed = Lerp(SetCameraSpeed, speed, kFollowSpeedEasing * time);
  if (time <= 0) return;
  Object().SetPosition(
      preset.EnableVelocityOffset
          ? VectorExtentions::SuperSmoothLerp(Position(), PrevTargetPoint, TargetPoint(), time, SetCameraSpeed)
          : TargetPoint());
  PrevTargetPoint = TargetPoint();
}

void CameraController::WidenForBoost() {
  const CameraPreset& preset = ActivePreset();
  // In boost the acceleration is the share: between 60 and 80, a value of 0.5 asks for 70.
  const float wanted = Lerp(preset.StandardFOV, preset.BoostFOV, Car && Car->InBoost ? Car->CurrentAcceleration : 0);
  MainCamera->fieldOfView = Lerp(MainCamera->fieldOfView, wanted, preset.ChangeFovSpeed * clocks::Delta());
}

bool CameraController::CheckObstacles() {
  // This takes back the last displacement; without it, the shifts of ApplyGForce would add up from
  // frame to frame.
  CameraViewTransform->SetLocalPosition(LocalCameraPos);
  const Ray ray{Position(), CameraViewTransform->Position() - Position()};
  const std::vector<RayHit> hits = physics::CastRayAll(ray, RayDistance, {ObstacleMask, Triggers::Ignore});
  const auto obstacle = std::ranges::find_if(hits, IsFixed);
  if (obstacle == hits.end()) return false;
  // The view stops short of the obstacle, on the rig's side: a hit 4 away with a
  // DistanceToObstacle of 0.1 puts it at 3.9.
  CameraViewTransform->SetPosition(MoveTowards(obstacle->point, Position(), DistanceToObstacle));
  return true;
}

void CameraController::ApplyGForce() {
  const CameraPreset& preset = ActivePreset();
  if (!preset.EnableGForceOffset) return;
  const float gain = CarSpeedDelta > 0 ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier;
  // Gaining speed makes CarSpeedDelta positive and moves the view back; braking makes it negative
  // and moves the view forward. Callers skip this when an obstacle was found, since a shift back
  // could push the view into it.
  CameraViewTransform->SetLocalPosition(CameraViewTransform->LocalPosition() + kBack * (CarSpeedDelta * gain));
}

void CameraController::UpdateEffects() {
  if (SpeedWindSource) BlowWind(Vehicle->CurrentSpeed);
  if (ActivePreset().EnableShake) {
    Shake(Vehicle->CurrentSpeed);
  } else {
    CameraShakeTransform->SetLocalPosition(kZero);
  }
}

void CameraController::BlowWind(float speed) {
  // With limits of 20 and 100, a speed of 60 gives 0.5: half volume, and a pitch of 1.05 between
  // 0.6 and 1.5.
  const float strength = InverseLerp(WindSoundStartSpeed, WindSoundMaxSpeed, speed);
  if (strength > 0 && !SpeedWindSource->IsPlaying()) SpeedWindSource->Play();
  SpeedWindSource->volume = strength;
  SpeedWindSource->pitch = Lerp(WindSoundStartPitch, WindSoundMaxPitch, strength);
}

void CameraController::Shake(float speed) {
  const CameraPreset& preset = ActivePreset();
  const Vec3 offset = CameraShakeTransform->LocalPosition();
  float strength = InverseLerp(preset.MinSpeedForStartShake, preset.MaxSpeedForMaxShake, speed);
  if (speed < preset.MinSpeedForStartShake) {
    // Strength also sets the pace of the movement below, so near 0 the offset would hardly return
    // to the centre; 1 brings it back at full ShakeSpeed.
    strength = 1;
    TargetShakeCameraPos = kZero;
  } else if (LengthSquared(offset - TargetShakeCameraPos) < kShakeArrivedSquared) {
    // A new random point is drawn once the last is reached. Halfway between the two speeds it lies
    // within half the radius.
    const Vec2 reach = preset.ShakeCameraRadius * strength;
    TargetShakeCameraPos = {Random().Range(-reach.x, reach.x), Random().Range(-reach.y, reach.y), 0};
  }
  CameraShakeTransform->SetLocalPosition(
      MoveTowards(offset, TargetShakeCameraPos, strength * preset.ShakeSpeed * clocks::Delta()));
}

}  // namespace game::Drosk
