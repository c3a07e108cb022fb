#pragma once

#include <string>

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

using TimerEventHandler = Signal<>;
using OnTimerDisplayUpdatedEventHandler = Signal<const std::string&>;

// A countdown on scaled time, for wiring in recipes. Times are seconds.
class Timer : public Component {
 public:
  bool startTimerOnEnable = false;
  float duration = 5;
  float delay = 0;  // for a recipe to pass to StartTimerDelayed
  bool randomizedDuration = false;
  float minRandomDuration = 1, maxRandomDuration = 5;

  TimerEventHandler onTimerStarted, onTimerFinished;
  // On every frame of a run, with what is left of it, such as "04:07".
  OnTimerDisplayUpdatedEventHandler onTimerDisplayUpdated;

  virtual void StartTimer();
  virtual void StartTimer(float seconds);
  virtual void StartTimerDelayed(float seconds);
  bool IsCounting() const { return running; }

 protected:
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  bool running = false;
  float startTime = 0;
  float nextDuration = 5;
  bool delayRunning = false;
  float delayStartTime = 0;
  float nextDelay = 0;
};

// Switches its object off a while after it is switched on, which returns an effect to its pool.
class DeactivateAfterLifetime : public Component {
 public:
  float lifeTime = 0;  // seconds

 protected:
  void WhenEnabled() override { startTime = clocks::Now(); }
  void EachFrame() override;

 private:
  float startTime = 0;
};

}  // namespace game::Ulvard::Terrolan
