/*
 * Points the child at its parent's forward plus a small random offset whenever a level arrives,
 * and straightens it again once the levels stop. RumbleShaker gets its levels from the manager's
 * onRumble.
 */
#include "combat/rumble/shaker.h"

#include "combat/rumble/rumble_manager.h"
#include "engine/core/random.h"

namespace game::Ulvard::inline Effects {

void Shaker::WhenCreated() {
  if (!shakenTransform->Parent()) log::Error("Shaker component must be added to a child transform that has a parent.");
}

void Shaker::Shake(float level) {
  constexpr float kFrozenTimeScale = 0.0001f;
  const Ref<SceneObject> parent = shakenTransform->Parent();
  if (!parent) return;
  // While time is all but stopped the child is held straight, so it does not jitter through a
  // pause.
  if (clocks::Scale() < kFrozenTimeScale) {
    shakenTransform->SetLocalRotation(kNoRotation);
    return;
  }
  const auto draw = [](bool shakes) { return shakes ? Random().Range(-1, 1) : 0.f; };
  const Vec3 direction = Normalized(Vec3{draw(shakeXAxis), draw(shakeYAxis), draw(shakeZAxis)});
  shakenTransform->SetRotation(LookRotation(parent->Forward() + direction * (maxShake * level), parent->Up()));
  shaken = true;
}

void Shaker::AfterMovement() {
  // Reading the flag clears it, so one Shake lasts until the next pass that finds no new one.
  if (!std::exchange(shaken, false)) shakenTransform->SetLocalRotation(kNoRotation);
}

void RumbleShaker::WhenCreated() {
  Shaker::WhenCreated();
  if (const auto manager = RumbleManager::Instance()) manager->onRumble.Listen(*this, &Shaker::Shake);
}

}  // namespace game::Ulvard::inline Effects
