#pragma once

#include "driving/ai/positioning_ai_control.h"

namespace engine {
class Body;
}

namespace game {

// Follows a route, throws its car into sharp turns with the hand brake, and slows behind whatever one ray finds.
class DriftAIControl : public PositioningAIControl {
 protected:
  void WhenStarted() override;
  void EachStep() override;
  float BackingPedal() const override { return 1; }

 private:
  void ForwardMove();
  void LookForObstacle();

  game::DriftAIConfig DriftAIConfig;
  Ref<Body> AheadRB;
  float DistanceToAheadRB = 0;
  float LastMainHitTime = 0;
  float StartPointDistance = 0;  // of the ray, from the car's middle
};

}  // namespace game
