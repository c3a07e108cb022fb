/*
 * Drives a route with an offset to its side. Each step works from the hits of earlier rays:
 * DesiredSpeed slows for the body ahead, TargetLane picks a side by which rays hit, and ChangeLane
 * moves the offset there bit by bit before the steering uses it. The rays come last and at their
 * own intervals, so hits stay in force between them.
 */
#include "driving/ai/race_ai_control.h"

#include "driving/vehicles/car_controller.h"
#include "engine/core/random.h"

namespace game {
namespace {

constexpr float kCenterRayClearance = 1;  // metres
constexpr float kFollowingGap = 2;        // metres
constexpr float kIdleLaneUrgency = 0.2f;
const Quat kQuarterTurnRight = AngleAxis(90, kUp);

}  // namespace

void RaceAIControl::WhenStarted() {
  PositioningAIControl::WhenStarted();
  if (!IsEnabled()) return;
  RaceAIConfig = OwnConfig(&Drosk::GameBalance::RaceAIConfigAsset::RaceAIConfig);
  const Vec3 half = Car->Bounds.extents;
  const float height = RaceAIConfig.HitPointHeight;
  const float corner = half.x + RaceAIConfig.OffsetForMainHitPoints;
  const float flank = half.x + RaceAIConfig.OffsetForAdditionalHitPoints;
  MainHitPoints = {Vec3{-corner, height, half.z}, Vec3{corner, height, half.z},
                   Vec3{Car->Bounds.center.x, height, half.z + kCenterRayClearance}};
  AdditionalHitPoints = {Vec3{-flank, height, -half.z}, Vec3{flank, height, -half.z}};
}

void RaceAIControl::EachStep() {
  if (Finished()) {
    Park();
    return;
  }
  handBrake = false;
  PositioningAIControl::EachStep();
  if (BackUp()) return;
  ForwardMove();
  CastMainRays();
  CastSideRays();
}

void RaceAIControl::ForwardMove() {
  LookAhead();
  SetVertical(SpeedError(DesiredSpeed()));
  ChangeLane();
  const Vec3 HorizontalOffset = kQuarterTurnRight * TargetPoint.Direction * CurrentHorizontalOffset;
  SteerBy(LookAngle(TargetPoint.Position + HorizontalOffset));
  CheckStuck();
}

float RaceAIControl::DesiredSpeed() const {
  float desired = SpeedForAngle(LookAngle(TurnPredictionPoint.Position), SpeedLimit);
  if (AheadRB) {
    const float closeBehind = Lerp(Length(AheadRB->Velocity()), desired, RaceAIConfig.Aggressiveness);
    // With a wish for 40 m/s behind a car doing 20 at 9.5 m, closeBehind is 30 and room 0.5, which
    // gives 35.
    const float room = Ratio(DistanceToAheadCollider - kFollowingGap, RaceAIConfig.ObstacleHitDistance);
    desired = std::min(desired, Lerp(closeBehind, desired, room));
  }
  // SpeedForAngle gives at least MinSpeed, so a lower limit has to be applied again here.
  return std::min(desired, SpeedLimit);
}

float RaceAIControl::TargetLane() const {
  const auto lane = [this](bool right) {
    return right ? TargetPoint.OvertakeZoneRight : -TargetPoint.OvertakeZoneLeft;
  };
  const auto& [left, right, center] = MainHits;
  if (left && right) {
    return lane(BaseAIConfig.OffsetToTargetPoint == 0 ? Random().Chance(0.5f) : left->distance < right->distance);
  }
  // A hit on one side sends it to the other; with only the centre blocked it keeps to the side it
  // is on, or goes left from the middle.
  if (left || right) return lane(left.has_value());
  if (center) return lane(CurrentHorizontalOffset > 0);
  // Pulling back in means crossing towards the route, so the ray on that side decides.
  const bool hemmedIn = AdditionalHits[CurrentHorizontalOffset > 0 ? kLeftRay : kRightRay].has_value();
  return hemmedIn ? CurrentHorizontalOffset : 0;
}

void RaceAIControl::ChangeLane() {
  // A body 3 m ahead gives an urgency of 0.8, so by default the offset moves at 2.4 m/s; with none
  // it drifts at 0.6.
  const float urgency =
      AheadRB ? 1 - Ratio(DistanceToAheadCollider, RaceAIConfig.ObstacleHitDistance) : kIdleLaneUrgency;
  const float step = urgency * RaceAIConfig.ChangeHorizontalOffsetSpeed * clocks::Delta();
  // The zones change along the route, so the clamp pulls the offset in at once where they narrow.
  CurrentHorizontalOffset = Clamp(MoveTowards(CurrentHorizontalOffset, TargetLane(), step),
                                  -TargetPoint.OvertakeZoneLeft, TargetPoint.OvertakeZoneRight);
}

void RaceAIControl::CastMainRays() {
  if (clocks::Now() - LastMainHitsTime < RaceAIConfig.MainHitDellayTime) return;
  LastMainHitsTime = clocks::Now();
  AheadRB = nullptr;
  DistanceToAheadCollider = kInfinity;
  const float range = RaceAIConfig.ObstacleHitDistance;
  for (const Side side : {kLeftRay, kRightRay, kCenterRay}) {
    const Vec3 origin = MainHitPoints[side];
    // By default a corner ray that starts 1.7 m out leans 1.36 m inwards over 15 m, so the two do
    // not cross within their range.
    const Vec3 direction{-origin.x * RaceAIConfig.OffsetForMainHitDirections, 0, range};
    const std::optional<RayHit>& hit = MainHits[side] = Cast(origin, direction, side == kCenterRay ? range / 2 : range);
    if (!hit || hit->distance >= DistanceToAheadCollider) continue;
    DistanceToAheadCollider = hit->distance;
    AheadRB = hit->body;
  }
}

void RaceAIControl::CastSideRays() {
  if (clocks::Now() - LastAdditionalHitsTime < RaceAIConfig.AdditionalHitDellayTime) return;
  LastAdditionalHitsTime = clocks::Now();
  for (const Side side : {kLeftRay, kRightRay}) {
    // The ray starts at the tail, so the car's length is added to reach the full distance beyond
    // the nose.
    AdditionalHits[side] =
        Cast(AdditionalHitPoints[side], kForward, RaceAIConfig.ObstacleHitDistance + Car->Bounds.Size().z);
  }
}

std::optional<RayHit> RaceAIControl::Cast(Vec3 localOrigin, Vec3 localDirection, float length) const {
  const Ray ray{Object().PointToWorld(localOrigin), Object().DirectionToWorld(localDirection)};
  return physics::CastRay(ray, length, {RaceAIConfig.ObstacleHitMask});
}

}  // namespace game
