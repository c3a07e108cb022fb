/*
 * Picks the clip for a step and tells whether sets of ground claim the same texture. The picking
 * remembers the last index, so callers that share a set share its sequence too.
 */
#include "altcontroller/footsteps/step_data.h"

#include "engine/core/random.h"
#include "engine/scene/assets.h"

namespace game {

// The lookup set is built from the member, since the parameter of that name has been moved from by
// then. This relies on textures being declared before TextureHashSet.
StepData::StepData(std::string name, std::vector<std::string> textures, std::vector<Asset<SoundClip>> stepSFX)
    : name(std::move(name)),
      textures(std::move(textures)),
      stepSFX(std::move(stepSFX)),
      TextureHashSet(this->textures.begin(), this->textures.end()) {
  TextureHashSet.erase("");
}

int StepData::GetNewRandomValue() const {
  const int count = Count(stepSFX);
  // Adds a random offset to the last index and wraps: with 4 clips, last index 3 and offset 2, it
  // gives 1.
  if (count > 1) previousStepIndex = (previousStepIndex + Random().Int(1, count)) % count;
  return previousStepIndex;
}

int StepData::CompareTo(const StepData* other) const {
  return !other || other == this || textures.empty() || other->textures.empty() ? 1 : 0;
}

void StepData::ReportRepeatedTextures() const {
  const auto isOwn = [this](const std::string& texture) { return CompareTexture(texture); };
  for (const Asset<StepData>& other : assets::LoadAll<StepData>(kStepsFolder)) {
    // A set that meets itself in the folder compares as 1, so it doesn't report its own textures.
    if (CompareTo(other.get()) == 0 && std::ranges::any_of(other->textures, isOwn)) {
      log::Error("In ({} => {}) repeating textures", name, other->name);
    }
  }
}

}  // namespace game
