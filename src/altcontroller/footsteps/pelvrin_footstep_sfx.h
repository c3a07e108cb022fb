#pragma once

#include "altcontroller/movement/walker_part.h"

namespace game {

class StepData;

// Sounds a step that suits the ground whenever the walker has gone a stride, sets off or lands. A step that falls due
// while the walker still makes another sound waits for that to end.
class PelvrinFootstepSFX : public WalkerPart {
 public:
  float stepInterval = 0.5f;  // metres
  float rayDistance = 0.5f;   // how far below its feet it looks for the ground
  std::vector<Asset<StepData>> stepsData;
  Asset<StepData> baseStepData;  // for ground that none of those knows

 protected:
  void WhenEnabled() override { controller->MoveCondition.Listen(*this, &PelvrinFootstepSFX::NoticeChange); }
  void WhenDisabled() override { controller->MoveCondition.Forget(*this); }
  void EachStep() override;

 private:
  void NoticeChange(MoveConditions condition);
  void PlayStep();
  Vec3 StepPosition() const;
  Asset<StepData> StepsOn(const std::string& texture) const;

  Vec3 lastStepPosition;
  float distanceTraveled = 0;
};

}  // namespace game
