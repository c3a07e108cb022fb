/*
 * Keeps the timed rumbles in a list and, on each frame, drops the expired ones, takes the
 * strongest level left and raises it through onRumble. Single-frame rumbles never enter the list:
 * they merge into one pending maximum that the next pass uses up. Stored positions are moved with
 * the floating origin, so that distances to the listener stay right.
 */
#include "combat/rumble/rumble_manager.h"

#include "combat/origin/floating_origin_manager.h"

namespace game::Ulvard::inline Effects {

void RumbleManager::WhenStarted() {
  const auto origin = FloatingOriginManager::Instance();
  if (!origin) return;
  origin->Shifted.Listen(*this, [this](Vec3 offset) {
    for (Rumble& rumble : rumbles) rumble.position += offset;
  });
}

void RumbleManager::AddRumble(bool distanceBased, Vec3 position, float maxLevel, float duration, Curve rumbleCurve) {
  rumbles.push_back({distanceBased, position, maxLevel, duration, std::move(rumbleCurve)});
}

void RumbleManager::AddSingleFrameRumble(float level) {
  currentSingleFrameRumbleStrength = std::max(currentSingleFrameRumbleStrength, level);
}

void RumbleManager::EachFrame() {
  constexpr float kFaintestLevel = 0.00001f;
  std::erase_if(rumbles, [](const Rumble& rumble) { return clocks::Now() - rumble.startTime > rumble.duration; });
  // Taking the pending level also zeroes it, so a caller has to add it again for each frame that
  // should shake.
  currentLevel = std::exchange(currentSingleFrameRumbleStrength, 0.f);
  for (const Rumble& rumble : rumbles) currentLevel = std::max(currentLevel, LevelOf(rumble));
  if (currentLevel > kFaintestLevel) onRumble.Raise(currentLevel);
}

float RumbleManager::LevelOf(const Rumble& rumble) const {
  if (maxEffectDistance == 0) return 0;
  // Without a listener the distance counts as 0, which reads the falloff at its near end.
  const float distance = rumble.distanceBased && listener ? Distance(listener->Position(), rumble.position) : 0;
  const float age = Progress(clocks::Now() - rumble.startTime, rumble.duration);
  return rumble.rumbleCurve.Evaluate(age) * rumble.maxLevel *
         rumbleDistanceFalloff.Evaluate(distance / maxEffectDistance);
}

}  // namespace game::Ulvard::inline Effects
