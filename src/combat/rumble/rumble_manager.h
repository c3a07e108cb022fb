#pragma once

#include "combat/scene_service.h"
#include "engine/core/curve.h"

namespace game::Ulvard::inline Effects {

struct Rumble {
  bool distanceBased = false;
  Vec3 position;
  float maxLevel = 0;
  float duration = 0;  // seconds
  Curve rumbleCurve;   // over 0..1 of the duration
  float startTime = clocks::Now();
};

using OnRumbleEventHandler = Signal<float>;

// Works out how hard the listener is being shaken: by the strongest of the rumbles under way, not by their sum.
class RumbleManager : public SceneService<RumbleManager> {
 public:
  Ref<SceneObject> listener;
  float maxEffectDistance = 1000;
  Curve rumbleDistanceFalloff{{0, 1}, {1, 0}};  // over 0..1 of that distance

  // On every frame with a level above zero.
  OnRumbleEventHandler onRumble;

  void SetListener(Ref<SceneObject> newListener) { listener = newListener; }
  void AddRumble(bool distanceBased, Vec3 position, float maxLevel, float duration, Curve rumbleCurve);
  void AddSingleFrameRumble(float level);
  float CurrentLevel() const { return currentLevel; }

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  float LevelOf(const Rumble& rumble) const;

  std::vector<Rumble> rumbles;
  float currentLevel = 0;
  float currentSingleFrameRumbleStrength = 0;
};

}  // namespace game::Ulvard::inline Effects
