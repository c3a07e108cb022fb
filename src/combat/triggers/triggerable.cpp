/*
 * Runs the timed actions of a trigger as a coroutine. `triggering` tells whether it is held,
 * `coroutineRunning` whether actions are still running out; releasing clears only the first, and
 * the loops end when they next test it.
 */
#include "combat/triggers/triggerable.h"

namespace game::Ulvard::Terrolan {

void Triggerable::StartTriggering() {
  if (!Object().IsActive() || coroutineRunning) return;
  triggering = true;
  triggerChangeStartTime = clocks::Now();
  triggeringCoroutine = Start(TriggeringCoroutine());
  // The first action may already have stopped it.
  if (triggering) onStartTriggering.Raise();
}

void Triggerable::StopTriggering() {
  triggering = false;
  triggerChangeStartTime = clocks::Now();
  onStopTriggering.Raise();
}

void Triggerable::TriggerOnce() {
  StartTriggering();
  StopTriggering();
}

void Triggerable::WhenDisabled() {
  triggeringCoroutine.Stop();
  // A stopped coroutine never reaches its own last line, and with the flag left set every later
  // start would be refused.
  coroutineRunning = false;
  if (triggering) StopTriggering();
}

Routine Triggerable::TriggeringCoroutine() {
  coroutineRunning = true;
  if (triggerMode == TriggerMode::Single) Action(1);
  if (triggerMode == TriggerMode::Automatic) co_await FireAutomatically();
  if (triggerMode == TriggerMode::Burst) co_await FireBursts();
  coroutineRunning = false;
}

Routine Triggerable::FireAutomatically() {
  while (triggering) {
    Action(1);
    co_await Seconds(actionInterval);
  }
}

Routine Triggerable::FireBursts() {
  while (triggering) {
    // Releasing doesn't cut a burst short: with 3 shots at 0.15 s, they come at about 0, 0.15 and
    // 0.3 s regardless.
    for (int shot = 0; shot < burstSize; ++shot) {
      Action(1);
      co_await Seconds(actionInterval);
    }
    if (!repeatBurst || !triggering) break;
    co_await Seconds(burstInterval);
  }
}

}  // namespace game::Ulvard::Terrolan
