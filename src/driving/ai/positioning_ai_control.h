#pragma once

#include "driving/ai/ai_path.h"
#include "driving/ai/base_ai_control.h"

namespace game {

// A driver that knows how far along a route its car has come. Without a route or its tuning it disables itself.
class PositioningAIControl : public BaseAIControl {
 public:
  Ref<game::AIPath> AIPath;  // AIPath::FirstPath when empty

  float ProgressDistance = 0;  // it only grows, lap after lap
  game::AIPath::RoutePoint ProgressPoint;
  float SpeedLimit = 0;  // at the progress point

  bool Finished() const { return AIPath && !AIPath->LoopedPath && ProgressDistance >= AIPath->Length; }

 protected:
  void WhenStarted() override;
  void EachStep() override;
  // Sets the two points below for the car's speed.
  void LookAhead();

  game::AIPath::RoutePoint TargetPoint;
  game::AIPath::RoutePoint TurnPredictionPoint;

 private:
  void StartAtNearestPoint();
};

}  // namespace game
