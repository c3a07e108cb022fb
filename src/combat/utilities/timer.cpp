/*
 * Measures time as the difference between the scaled clock and a stored start, so no per-frame
 * error builds up. A delayed start waits in EachFrame, then goes through the StartTimer that picks
 * a duration.
 */
#include "combat/utilities/timer.h"

#include "engine/core/random.h"

namespace game::Ulvard::Terrolan {
namespace {

// Fractions are dropped, so 247.9 gives "04:07" and the last second shows "00:00". Minutes are not
// wrapped into hours.
std::string MinutesAndSeconds(float time) {
  constexpr int kMinute = 60;
  const int seconds = TruncateToInt(time);
  return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

}  // namespace

void Timer::WhenEnabled() {
  if (startTimerOnEnable) StartTimer();
}

void Timer::StartTimer() {
  StartTimer(randomizedDuration ? Random().Range(minRandomDuration, maxRandomDuration) : duration);
}

void Timer::StartTimer(float seconds) {
  nextDuration = seconds;
  startTime = clocks::Now();
  running = true;
  onTimerStarted.Raise();
}

void Timer::StartTimerDelayed(float seconds) {
  delayRunning = true;
  nextDelay = seconds;
  delayStartTime = clocks::Now();
}

void Timer::EachFrame() {
  if (delayRunning && clocks::Now() - delayStartTime >= nextDelay) {
    delayRunning = false;
    StartTimer();
  }
  if (!running) return;
  const float remaining = nextDuration - (clocks::Now() - startTime);
  // Cleared before the finish event, so that a listener may start the timer again from its
  // handler.
  running = remaining > 0;
  if (running) {
    onTimerDisplayUpdated.Raise(MinutesAndSeconds(remaining));
  } else {
    onTimerFinished.Raise();
  }
}

void DeactivateAfterLifetime::EachFrame() {
  if (clocks::Now() - startTime > lifeTime) Object().SetActive(false);
}

}  // namespace game::Ulvard::Terrolan
