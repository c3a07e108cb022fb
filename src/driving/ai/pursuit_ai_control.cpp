/*
 * Parks until the target is sighted, then steers and sets its speed for where the target will be.
 * The sighting step itself still parks, and the chase starts on the next one. InPursuit is not
 * cleared here, so if the target goes and another is set, the chase resumes without a new
 * sighting.
 */
#include "driving/ai/pursuit_ai_control.h"

#include "driving/vehicles/car_controller.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

constexpr float kRayClearance = 0.1f;  // metres

}  // namespace

void PursuitAIControl::WhenStarted() {
  BaseAIControl::WhenStarted();
  PursuitAIConfig = OwnConfig(&Drosk::GameBalance::PursuitAIConfigAsset::PursuitAIConfig);
  StartHitPointDistance = kRayClearance + Car->Size / 2;
}

void PursuitAIControl::EachStep() {
  if (BackUp()) return;
  if (InPursuit && TargetRB) {
    Chase();
  } else {
    Park();
    if (TargetRB) InPursuit = SightsTarget();
  }
}

void PursuitAIControl::Chase() {
  const auto lead = [this](float seconds) { return TargetRB->Position() + TargetRB->Velocity() * seconds; };
  // The two settings add up to seconds of the target's travel: 5.5 by default, or 55 m ahead of a
  // target doing 10 m/s.
  const Vec3 TargetPoint = lead(BaseAIConfig.OffsetToTargetPoint + BaseAIConfig.SpeedFactorToTargetPoint);
  const Vec3 TurnPredictionPoint = lead(BaseAIConfig.OffsetTurnPrediction + BaseAIConfig.SpeedFactorToTurnPrediction);
  const bool behind = Object().PointToLocal(TargetPoint).z < 0;
  handBrake = false;
  // SpeedForAngle rises again at wide angles, so a point behind gets MinSpeed instead, to turn
  // round slowly.
  SetVertical(SpeedError(behind ? BaseAIConfig.MinSpeed
                                : SpeedForAngle(LookAngle(TurnPredictionPoint), BaseAIConfig.MaxSpeed)));
  SteerBy(LookAngle(TargetPoint));
  CheckStuck();
}

bool PursuitAIControl::SightsTarget() {
  const Vec3 offset = TargetRB->Position() - Position();
  if (Length(offset) <= PursuitAIConfig.VisibilityAreaIgnoreObstacle) return true;
  if (clocks::Now() - LastHitTime < PursuitAIConfig.HitDellayTime) return false;
  LastHitTime = clocks::Now();
  const Vec3 direction = Normalized(offset);
  const Vec3 origin = Position() + direction * StartHitPointDistance + kUp * PursuitAIConfig.HitPointHeight;
  const auto Hit =
      physics::CastRay({origin, direction}, PursuitAIConfig.VisibilityArea, {PursuitAIConfig.ObstacleHitMask});
  // The target must be in the front half and be the first thing the ray meets.
  return Dot(Object().Forward(), direction) > 0 && Hit && Hit->body == TargetRB;
}

}  // namespace game
