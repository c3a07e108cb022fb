/*
 * Solves for the time at which a shot and a steadily moving target meet, and falls back on the
 * target's present position.
 */
#include "combat/targeting/target_leader.h"

namespace game::Ulvard::Terrolan {

Vec3 TargetLeader::GetLeadPosition(Vec3 shooterPosition, float interceptSpeed, Vec3 targetPosition,
                                   Vec3 targetVelocity) {
  constexpr float kSlowestShot = 0.0001f;
  if (interceptSpeed < kSlowestShot) return targetPosition;

  // The time t of meeting solves |offset + velocity t| = speed t, a quadratic.
  const Vec3 offset = targetPosition - shooterPosition;
  const float a = LengthSquared(targetVelocity) - Square(interceptSpeed);
  const float b = 2 * Dot(offset, targetVelocity);
  const float c = LengthSquared(offset);
  const float discriminant = b * b - 4 * a * c;
  if (discriminant <= 0) return targetPosition;

  const float root = std::sqrt(discriminant);
  // Equal speeds leave the linear b t + c = 0. For a target 100 ahead receding at 10 and a shot at
  // 20, the roots are about -3.3 and 10, so the aim is 200 ahead.
  const float time = a == 0 ? -c / b : std::max((root - b) / (2 * a), (-b - root) / (2 * a));
  return IsFinite(time) && time >= 0 ? targetPosition + targetVelocity * time : targetPosition;
}

}  // namespace game::Ulvard::Terrolan
