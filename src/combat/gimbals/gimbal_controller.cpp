/*
 * Turns a yaw pivot and a pitch pivot towards a target, either in capped steps or at once. Idling
 * and the gradual reset make up a point in space and track it, so they obey the same limits and
 * gains as a real target. SetGimbalRotation, which the snapped reset uses, writes its rotations
 * without checking the limits.
 */
#include "combat/gimbals/gimbal_controller.h"

namespace game::Ulvard::Terrolan {
namespace {

constexpr float kQuarterTurn = 90, kHalfTurn = 180, kFullTurn = 360;

}  // namespace

void GimbalController::ValidateLimits() {
  // The maximum is settled before the idle angle is clamped against it. A minimum of -30 allows a
  // maximum from -30 to 330.
  maxHorizontalPivotAngle =
      Clamp(maxHorizontalPivotAngle, minHorizontalPivotAngle, minHorizontalPivotAngle + kFullTurn);
  horizontalIdleAngle = Clamp(horizontalIdleAngle, minHorizontalPivotAngle, maxHorizontalPivotAngle);
  if (noConstraintsHorizontal) {
    minHorizontalPivotAngle = -kHalfTurn;
    maxHorizontalPivotAngle = kHalfTurn;
  }
  minVerticalPivotAngle = Clamp(minVerticalPivotAngle, -kQuarterTurn, kQuarterTurn);
  maxVerticalPivotAngle = std::max(maxVerticalPivotAngle, minVerticalPivotAngle);
  verticalIdleAngle = Clamp(verticalIdleAngle, minVerticalPivotAngle, maxVerticalPivotAngle);
}

float GimbalController::TrackPosition(Vec3 target, bool snapToTarget) {
  // This is the widest angle possible, so a caller that waits for a small one won't take a
  // disabled gimbal to be on target.
  if (disabled) return kHalfTurn;
  const Vec3 localTarget = Object().PointToLocal(target);
  TrackHorizontally(localTarget, snapToTarget);
  const float angleToTarget = Angle(verticalPivot->Forward(), target - verticalPivot->Position());
  TrackVertically(localTarget, snapToTarget);
  return angleToTarget;
}

void GimbalController::TrackHorizontally(Vec3 localTarget, bool snap) {
  // The angle has no sign, so x supplies the side: a target at x = 1, z = 0 gives 90, and one at x
  // = -1 gives -90.
  const float yaw = LimitedYaw(Angle(Vec3{localTarget.x, 0, localTarget.z}, kForward) * Sign(localTarget.x));
  if (snap) {
    horizontalPivot->SetLocalAngles({0, yaw, 0});
    return;
  }
  // The short way across the back is open only if a limit reaches it. From 170 to -170 the error
  // is then 20; with limits of -175 and 175 it is -340, back round through the front.
  const bool passesBehind = minHorizontalPivotAngle <= -kHalfTurn || maxHorizontalPivotAngle >= kHalfTurn;
  const float error = passesBehind ? DeltaAngle(Yaw(), yaw) : yaw - Yaw();
  horizontalPivot->TurnLocally(
      AngleAxis(ControlStep(error, integralValue_HorizontalPivot, maxHorizontalAngularVelocity), kUp));
}

void GimbalController::TrackVertically(Vec3 localTarget, bool snap) {
  // The target's local position has the object's scale divided out, which turning a direction
  // doesn't do. Dividing here brings both into the same units before they are subtracted.
  const Vec3 pivot = Ratio(Object().DirectionToLocal(verticalPivot->Position() - Position()), Object().LocalScale());
  const Vec3 toTarget = localTarget - pivot;
  const float elevation = std::atan2(toTarget.y, Length(Vec2{toTarget.x, toTarget.z})) * kRadToDeg;
  // The limits count upwards but a positive pitch dips the nose, so the sign flips after the
  // clamp: an elevation of 30 becomes a pitch of -30.
  const float pitch = -Clamp(elevation, minVerticalPivotAngle, maxVerticalPivotAngle);
  if (snap) {
    verticalPivot->SetLocalAngles({pitch, 0, 0});
    return;
  }
  verticalPivot->TurnLocally(
      AngleAxis(ControlStep(pitch - Pitch(), integralValue_VerticalPivot, maxVerticalAngularVelocity), kRight));
}

// With the default gains an error of 5 gives a step of 2, while one of 10 would give 4 and is held
// to 3. The integral is the caller's, one for each pivot, and carries over between calls.
float GimbalController::ControlStep(float error, float& integral, float limit) const {
  const float proportional = error * proportionalCoefficient;
  const float derivative = -error * derivativeCoefficient;
  integral += error * integralCoefficient;
  return Clamp(proportional + integral + derivative, -limit, limit);
}

float GimbalController::LimitedYaw(float yaw) const {
  return noConstraintsHorizontal ? yaw : Clamp(yaw, minHorizontalPivotAngle, maxHorizontalPivotAngle);
}

void GimbalController::Rotate(float horizontal, float vertical) {
  if (disabled) return;
  SetGimbalRotation(Euler(0, LimitedYaw(Yaw() + horizontal), 0),
                    Euler(Clamp(Pitch() + vertical, minVerticalPivotAngle, maxVerticalPivotAngle), 0, 0));
}

void GimbalController::Idle(bool snapToTarget) {
  const Quat turn = AngleAxis(horizontalIdleAngle, horizontalPivot->Up());
  // The lift turns about the right axis as already yawed, negated so that a positive idle angle
  // points up.
  const Quat lift = AngleAxis(verticalIdleAngle, turn * -Object().Right());
  TrackPosition(verticalPivot->Position() + lift * turn * Object().Forward(), snapToTarget);
}

void GimbalController::ResetGimbal(bool snapToTarget) {
  constexpr float kLookAhead = 10;
  if (snapToTarget) {
    SetGimbalRotation(kNoRotation, kNoRotation);
  } else {
    // One call takes one step, so the gimbal comes back to the front only over repeated calls.
    TrackPosition(verticalPivot->Position() + Object().VectorToWorld(kForward * kLookAhead));
  }
}

void GimbalController::SetGimbalRotation(Quat horizontalRotation, Quat verticalRotation) {
  horizontalPivot->SetLocalRotation(horizontalRotation);
  verticalPivot->SetLocalRotation(verticalRotation);
}

void GimbalController::SetGimbalChildLocalPosition(Vec3 position) {
  if (gimbalChild) gimbalChild->SetLocalPosition(position);
}

void TargetingGimbal::WhenStarted() {
  // Without a parent the object no longer inherits any turning, but nor does it move along, so
  // AfterMovement has to carry it.
  if (unparentAndFollowPosition && targetingGimbalObject) targetingGimbalObject->SetParent(nullptr);
}

void TargetingGimbal::AfterMovement() {
  if (unparentAndFollowPosition && targetingGimbalObject && followTarget)
    targetingGimbalObject->SetPose(followTarget->Position(), kNoRotation);
}

}  // namespace game::Ulvard::Terrolan
