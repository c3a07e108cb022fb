#include "sandbox/actors/actors_controller.h"

#include "sandbox/actors/combat_actor_base.h"

namespace game {
namespace {

constexpr float kRetargetInterval = 1;  // real seconds

}  // namespace

void ActorsController::Register(CombatActorBase& actor) {
  AddUnique(combatActors, actor);
  Remove(deadActors, actor);
  if (IsSomeActorActive()) actor.Activate();
}

bool ActorsController::IsSomeActorActive() const {
  return std::ranges::any_of(combatActors, [](Ref<CombatActorBase> actor) { return actor && actor->isActive; });
}

void ActorsController::WhenStarted() { Start(TryToChangeTargetForEnemies()); }

Routine ActorsController::TryToChangeTargetForEnemies() {
  for (;;) {
    for (CombatActorBase& actor : Alive(combatActors)) actor.TryToChangeTarget();
    co_await RealSeconds(kRetargetInterval);
  }
}

}  // namespace game
