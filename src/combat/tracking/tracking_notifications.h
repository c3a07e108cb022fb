#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

class GameAgent;
class Trackable;
class Tracker;
class Vehicle;

// Tells whatever a tracker starts or stops tracking who is looking.
class TrackerNotificationEmitter : public Component {
 public:
  Ref<Vehicle> vehicle;
  Ref<Tracker> tracker;

 protected:
  void WhenCreated() override;

  virtual void OnStartedTracking(Ref<Trackable> target);
  virtual void OnStoppedTracking(Ref<Trackable> target);

 private:
  Ref<GameAgent> Pilot() const;
};

// Lets a target react to being on the player's radar, or on an enemy's.
class TrackableNotificationReceiver : public Component {
 public:
  Ref<Trackable> trackable;

  Signal<> onPlayerStartedTracking, onPlayerStoppedTracking, onEnemyStartedTracking, onEnemyStoppedTracking;

  virtual void OnStartedTracking(Ref<GameAgent> agent) {
    Notify(agent, onPlayerStartedTracking, onEnemyStartedTracking);
  }
  virtual void OnStoppedTracking(Ref<GameAgent> agent) {
    Notify(agent, onPlayerStoppedTracking, onEnemyStoppedTracking);
  }

 private:
  void Notify(Ref<GameAgent> agent, const Signal<>& ofPlayer, const Signal<>& ofEnemy) const;
};

}  // namespace game::Ulvard::Terrolan
