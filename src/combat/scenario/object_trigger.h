#pragma once

#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

// Says when one chosen object comes near, or enters the trigger volume beside it, and when it leaves again.
class ObjectTrigger : public Component {
 public:
  Ref<SceneObject> triggerObject;
  bool distanceTrigger = false;
  float triggerDistance = 500;
  bool resetOnDistanceExceeded = true;  // even without `distanceTrigger`
  bool resetOnTriggerExit = true;
  bool triggerColliderTripped = false;  // for others to set
  Signal<> onTriggered, onTriggerReset;

  bool Tripped() const { return (distanceTrigger && triggerObjectWithinDistance) || triggerColliderTripped; }

 protected:
  void EachFrame() override;
  void WhenOverlapBegins(Collider& other) override;
  void WhenOverlapEnds(Collider& other) override;

 private:
  bool IsWatched(const Collider& collider) const;
  void ResetTrigger();

  bool triggered = false;
  bool triggerObjectWithinDistance = false;
};

// Watches whatever vehicle an agent is in: the given agent, or else the one in focus.
class GameAgentTrigger : public ObjectTrigger {
 public:
  Ref<GameAgent> triggerGameAgent;  // once started, change it with SetTriggerGameAgent

  void SetTriggerGameAgent(Ref<GameAgent> agent);

 protected:
  void WhenStarted() override;
  virtual void OnTriggerGameAgentEnteredVehicle(Ref<Vehicle> vehicle);
};

}  // namespace game::Ulvard::Terrolan
