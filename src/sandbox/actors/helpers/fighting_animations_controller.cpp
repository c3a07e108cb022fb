/*
 * On entering the state, triggers one random attack of the actor found above the animator, which
 * is looked up once and kept.
 */
#include "sandbox/actors/helpers/fighting_animations_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "sandbox/actors/actor_animation.h"
#include "sandbox/actors/combat_actor_base.h"

namespace game {

void FightingAniamtionsController::WhenEntered(Animator& animator, int) {
  if (!actor) actor = animator.GetInParents<CombatActorBase>();
  if (!actor) return;
  // Clears triggers still pending from earlier, so that only the new pick is set.
  for (int number = 0; number < actor->attacksCount; ++number) animator.ResetTrigger(actor_animation::Attack(number));
  animator.SetTrigger(actor_animation::Attack(Random().Int(0, actor->attacksCount)));
}

}  // namespace game
