/*
 * Moves the progress along the route, then steers and sets the pedals, and looks for obstacles
 * last. The ray runs only at intervals, so ForwardMove works with the body and distance last
 * found. While backing up, only the progress is kept up to date.
 */
#include "driving/ai/drift_ai_control.h"

#include "driving/vehicles/car_controller.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

constexpr float kRayClearance = 0.5f;          // metres
constexpr float kHandBrakeSpeedError = -0.2f;  // it wants a fifth less than it is doing

}  // namespace

void DriftAIControl::WhenStarted() {
  PositioningAIControl::WhenStarted();
  if (!IsEnabled()) return;
  DriftAIConfig = OwnConfig(&Drosk::GameBalance::DriftAIConfigAsset::DriftAIConfig);
  StartPointDistance = kRayClearance + Car->Size / 2;
}

void DriftAIControl::EachStep() {
  if (Finished()) {
    Park();
    return;
  }
  PositioningAIControl::EachStep();
  if (BackUp()) return;
  ForwardMove();
  LookForObstacle();
}

void DriftAIControl::ForwardMove() {
  LookAhead();
  const Vec3 TargetPointResult = (TargetPoint.Position + TurnPredictionPoint.Position) / 2.f;
  const float angle = LookAngle(TargetPointResult);
  float desired = SpeedForAngle(angle, BaseAIConfig.MaxSpeed);
  if (AheadRB) {
    const float room = Ratio(DistanceToAheadRB, DriftAIConfig.ObstacleHitDistance);
    // Behind a body doing 10 m/s at 7.5 m, a wish for 30 becomes 20; the min keeps a faster body
    // from raising it.
    desired = std::min(desired, Lerp(Length(AheadRB->Velocity()), desired, room));
  }
  const float error = SpeedError(std::min(desired, SpeedLimit));

  // In a sharp turn the pedal never brakes, as that is left to the hand brake. By default, 20
  // degrees at 40 m/s wants about 31, an error of -0.23, so the hand brake goes on.
  const bool sharpTurn = std::abs(angle) > BaseAIConfig.LookAngleSppedFactor / 2;
  handBrake = sharpTurn && error < kHandBrakeSpeedError;
  SetVertical(sharpTurn ? Clamp01(error) : error);
  SteerBy(angle);
  CheckStuck();
}

void DriftAIControl::LookForObstacle() {
  if (clocks::Now() - LastMainHitTime < DriftAIConfig.HitDellayTime) return;
  LastMainHitTime = clocks::Now();
  // The ray bends towards where the car slides, not just where it points.
  const Vec3 direction = (Object().Forward() + Normalized(Car->RB->Velocity())) / 2.f;
  const Vec3 origin = Object().PointToWorld(kUp * DriftAIConfig.HitPointHeight) + direction * StartPointDistance;
  const auto MainHit =
      physics::CastRay({origin, direction}, DriftAIConfig.ObstacleHitDistance, {DriftAIConfig.ObstacleHitMask});
  AheadRB = MainHit ? MainHit->body : nullptr;
  DistanceToAheadRB = MainHit ? MainHit->distance : kInfinity;
}

}  // namespace game
