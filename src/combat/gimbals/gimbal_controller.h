#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// A mount with two pivots: one that yaws and, under it, one that pitches. Angles are degrees. Tracking takes one step
// for each call, whatever the time, so call it once a frame or once a physics step.
class GimbalController : public Component {
 public:
  bool disabled = false;
  Ref<SceneObject> horizontalPivot, verticalPivot;
  Ref<SceneObject> gimbalChild;  // optional

  bool noConstraintsHorizontal = true;
  float minHorizontalPivotAngle = -180, maxHorizontalPivotAngle = 180;
  float horizontalIdleAngle = 0;
  // Tracking and idling count upwards as positive; Rotate counts downwards.
  float minVerticalPivotAngle = -90, maxVerticalPivotAngle = 90;
  float verticalIdleAngle = 0;

  float proportionalCoefficient = 0.5f;
  float integralCoefficient = 0;
  float derivativeCoefficient = 0.1f;
  float maxHorizontalAngularVelocity = 3, maxVerticalAngularVelocity = 3;  // for each call

  // Brings the limits and the idle angles into agreement, for a recipe that has changed them.
  void ValidateLimits();

  // Gives the angle that is left between the vertical pivot's forward and the target; 180 while disabled.
  virtual float TrackPosition(Vec3 target, bool snapToTarget = false);
  virtual void Rotate(float horizontal, float vertical);
  virtual void Idle(bool snapToTarget = false);
  virtual void ResetGimbal(bool snapToTarget = false);
  virtual void SetGimbalRotation(Quat horizontalRotation, Quat verticalRotation);
  virtual void SetGimbalChildLocalPosition(Vec3 position);

 private:
  void TrackHorizontally(Vec3 localTarget, bool snap);
  void TrackVertically(Vec3 localTarget, bool snap);
  float LimitedYaw(float yaw) const;
  float Yaw() const { return DeltaAngle(0, horizontalPivot->LocalAngles().y); }
  float Pitch() const { return DeltaAngle(0, verticalPivot->LocalAngles().x); }
  float ControlStep(float error, float& integral, float limit) const;

  float integralValue_HorizontalPivot = 0;
  float integralValue_VerticalPivot = 0;
};

// A gimbal whose aiming object goes wherever its vehicle goes, but does not turn with it.
class TargetingGimbal : public GimbalController {
 public:
  bool unparentAndFollowPosition = true;
  Ref<SceneObject> followTarget;
  Ref<SceneObject> targetingGimbalObject;
  Ref<SceneObject> aimTarget;  // for others to aim at

  void FillFromHierarchy() { followTarget = Object(); }

 protected:
  void WhenStarted() override;
  void AfterMovement() override;
};

}  // namespace game::Ulvard::Terrolan
