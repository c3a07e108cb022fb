#pragma once

#include "app/singleton.h"
#include "engine/core/nearest_points.h"
#include "sandbox/actors/type_of_actor.h"

namespace game {

class CombatActorBase;

// Knows the living actors and the bodies of the dead, and has those awake choose a target once every real second.
// An actor that is destroyed leaves both lists.
class ActorsController : public Singleton<ActorsController> {
 public:
  Refs<CombatActorBase> combatActors;  // in the order of registering
  Refs<CombatActorBase> deadActors;    // of every side but Vrelliks

  struct Nearest {
    const CombatActorBase* actor = nullptr;
    float distance = kInfinity;  // squared
  };

  // For a spell in which nobody moves and nobody joins or leaves the list, such as everybody looking for a target at
  // once: all who ask meanwhile share one survey of where everybody stands. Harmless without a registry.
  class StandingStill {
   public:
    explicit StandingStill(Ref<ActorsController> registry);
    ~StandingStill();
    StandingStill(const StandingStill&) = delete;
    StandingStill& operator=(const StandingStill&) = delete;

   private:
    Ref<ActorsController> registry;
  };

  // Lists it among the living, once, and wakes it if any of them is awake.
  void Register(CombatActorBase& actor);
  bool IsSomeActorActive() const;
  // The listed actor of those sides that is nearest to the point, the dead included; of two at the same distance, the
  // one listed first.
  Nearest NearestOf(const std::vector<TypeOfActor>& sides, Vec3 point) const;

 protected:
  void WhenStarted() override;

 private:
  // The listed of one side where they stood when the survey was made, which is where they stay while it serves.
  struct Side {
    TypeOfActor side;
    NearestPoints places;
    std::vector<int> listings;  // in combatActors, for each place
  };

  Routine TryToChangeTargetForEnemies();
  void Survey() const;

  int stillness = 0;                   // spells of standing still that are under way
  mutable std::vector<Side> surveyed;  // during such a spell, once asked
  mutable size_t surveyedListings = 0;
};

}  // namespace game
