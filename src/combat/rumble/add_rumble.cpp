/*
 * Waits out the delay first and only then finds the manager and reads the position, so a moving
 * object rumbles from where it has got to.
 */
#include "combat/rumble/add_rumble.h"

#include "combat/rumble/rumble_manager.h"

namespace game::Ulvard::inline Effects {

void AddRumble::WhenEnabled() {
  if (runOnEnable) Run();
}

Routine AddRumble::RumbleAfter(float seconds) {
  co_await Seconds(seconds);
  if (const auto manager = RumbleManager::Instance())
    manager->AddRumble(distanceBased, Position(), maxLevel, duration, rumbleCurve);
}

}  // namespace game::Ulvard::inline Effects
