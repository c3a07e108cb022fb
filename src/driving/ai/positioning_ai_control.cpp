/*
 * Finds the car's place on the route at the start and then moves it forward step by step. The
 * place is a distance, and the aiming points are taken further along from it, not from the car
 * itself. Derived drivers call the base EachStep before LookAhead, and check IsEnabled after the
 * base WhenStarted, since Car is unset when there is no route.
 */
#include "driving/ai/positioning_ai_control.h"

#include "driving/vehicles/car_controller.h"

namespace game {
namespace {

constexpr float kProgressStep = 0.5f;  // metres

}  // namespace

void PositioningAIControl::WhenStarted() {
  if (!AIPath) AIPath = *game::AIPath::FirstPath;
  if (!AIPath || !AIPath->HasCurve()) {
    log::Error("AIPath not found");
    SetEnabled(false);
    return;
  }
  // This must come before the base start, which copies the tuning out of the asset.
  if (!AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
  BaseAIControl::WhenStarted();
  if (AIConfigAsset) {
    StartAtNearestPoint();
  } else {
    SetEnabled(false);
  }
}

void PositioningAIControl::EachStep() {
  const float stride = std::max(Car->CurrentSpeed * clocks::Delta(), kProgressStep);
  // At the end of an open route the direction is zero, so nothing lies behind and the walk stops.
  const auto liesBehind = [this] { return Dot(ProgressPoint.Position - Position(), ProgressPoint.Direction) < 0; };
  // Seen from some places, every point of a loop lies behind.
  for (float advanced = stride; advanced <= AIPath->Length && liesBehind(); advanced += stride) {
    ProgressDistance += stride;
    ProgressPoint = AIPath->GetRoutePoint(ProgressDistance);
  }
  SpeedLimit = ProgressPoint.SpeedLimit;
}

void PositioningAIControl::LookAhead() {
  const auto ahead = [this](float offset, float speedFactor) {
    return AIPath->GetRoutePoint(ProgressDistance + offset + speedFactor * Car->CurrentSpeed);
  };
  TargetPoint = ahead(BaseAIConfig.OffsetToTargetPoint, BaseAIConfig.SpeedFactorToTargetPoint);
  TurnPredictionPoint = ahead(BaseAIConfig.OffsetTurnPrediction, BaseAIConfig.SpeedFactorToTurnPrediction);
}

void PositioningAIControl::StartAtNearestPoint() {
  float nearest = kInfinity;
  for (float along = 0; along < AIPath->Length; along += kProgressStep) {
    const float distance = Distance(AIPath->GetRoutePoint(along).Position, Position());
    // Of equally near places the first one wins.
    if (distance >= nearest) continue;
    nearest = distance;
    ProgressDistance = along;
  }
  ProgressPoint = AIPath->GetRoutePoint(ProgressDistance);
}

}  // namespace game
