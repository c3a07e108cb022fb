#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// The trigger of a module. It turns being held and released into timed actions, which a Weapon answers with shots.
class Triggerable : public Component {
 public:
  // OnOff has no actions: its listeners use the start and the stop.
  enum class TriggerMode { Single, Burst, Automatic, OnOff };

  bool managedLocally = false;  // the vehicle's TriggerablesManager leaves it alone
  int defaultTriggerIndex = 0;
  TriggerMode triggerMode = TriggerMode::Automatic;
  float actionInterval = 0.15f;  // seconds
  int burstSize = 3;
  bool repeatBurst = false;
  float burstInterval = 0.5f;  // seconds

  // The first action comes before onStartTriggering.
  Signal<> onStartTriggering, onStopTriggering, onAction;
  Signal<float> onSetTriggerLevel;

  // Ignored while the previous actions are still running out, so that tapping is never faster than holding.
  virtual void StartTriggering();
  virtual void StopTriggering();
  virtual void TriggerOnce();
  virtual void SetTriggerLevel(float level) { onSetTriggerLevel.Raise(level); }

  bool IsTriggering() const { return triggering; }
  float TriggerChangeStartTime() const { return triggerChangeStartTime; }

 protected:
  void WhenDisabled() override;

  virtual Routine TriggeringCoroutine();
  virtual void Action(float /*actionLevel*/) { onAction.Raise(); }

 private:
  Routine FireAutomatically();
  Routine FireBursts();

  bool triggering = false;
  float triggerChangeStartTime = 0;
  RoutineHandle triggeringCoroutine;
  bool coroutineRunning = false;
};

}  // namespace game::Ulvard::Terrolan
