#pragma once

#include "app/singleton.h"

namespace game {

class CombatActorBase;

// Knows the living actors and the bodies of the dead, and has those awake choose a target once every real second.
// An actor that is destroyed leaves both lists.
class ActorsController : public Singleton<ActorsController> {
 public:
  Refs<CombatActorBase> combatActors;  // in the order of registering
  Refs<CombatActorBase> deadActors;    // of every side but Vrelliks

  // Lists it among the living, once, and wakes it if any of them is awake.
  void Register(CombatActorBase& actor);
  bool IsSomeActorActive() const;

 protected:
  void WhenStarted() override;

 private:
  Routine TryToChangeTargetForEnemies();
};

}  // namespace game
