#include "altcontroller/footsteps/pelvrin_footstep_sfx.h"

#include "altcontroller/footsteps/step_data.h"
#include "altcontroller/footsteps/texture_reader.h"
#include "engine/physics/physics.h"

namespace game {

void PelvrinFootstepSFX::EachStep() {
  const Vec3 feet = StepPosition();
  distanceTraveled += Distance(std::exchange(lastStepPosition, feet), feet);
  if (distanceTraveled >= stepInterval) PlayStep();
}

void PelvrinFootstepSFX::NoticeChange(MoveConditions condition) {
  using enum MoveConditions;
  lastStepPosition = StepPosition();
  if (condition == Walk || condition == Run || condition == Fell) PlayStep();
}

void PelvrinFootstepSFX::PlayStep() {
  if (audioSource->IsPlaying()) return;
  distanceTraveled = 0;
  const std::optional<RayHit> ground = physics::CastRay({lastStepPosition, kDown}, rayDistance);
  const Asset<StepData> steps = ground ? StepsOn(TextureReader::GetTextureFromRaycast(*ground)) : nullptr;
  if (steps) PlayOnce(steps->GetStepSFX());
}

Vec3 PelvrinFootstepSFX::StepPosition() const {
  const Bounds bounds = Capsule().WorldBounds();
  return bounds.center + kDown * bounds.extents.y;
}

Asset<StepData> PelvrinFootstepSFX::StepsOn(const std::string& texture) const {
  for (const Asset<StepData>& steps : stepsData) {
    if (steps && steps->CompareTexture(texture)) return steps;
  }
  return baseStepData;
}

}  // namespace game
