#pragma once

#include "driving/ai/base_ai_control.h"

namespace engine {
class Body;
}

namespace game {

// Waits with the hand brake on until it sights its target, and then chases it for good.
class PursuitAIControl : public BaseAIControl {
 public:
  Ref<Body> TargetRB;  // without one it waits

  bool InPursuit = false;

 protected:
  void WhenStarted() override;
  void EachStep() override;

 private:
  void Chase();
  bool SightsTarget();

  game::PursuitAIConfig PursuitAIConfig;
  float LastHitTime = 0;
  float StartHitPointDistance = 0;  // of the ray, from the car's middle
};

}  // namespace game
