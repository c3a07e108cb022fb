#pragma once

#include "app/game.h"
#include "engine/animation/animator_graph.h"

namespace game {

class CombatActorBase;

// Sits on an actor's fight state, and picks one of its attacks at random each time that state is entered.
class FightingAniamtionsController : public StateBehaviour {
 public:
  void WhenEntered(Animator& animator, int layer) override;

 private:
  Ref<CombatActorBase> actor;
};

}  // namespace game
