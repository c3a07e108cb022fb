/*
 * Subtracts damage from an actor's hit points, wakes the feedback component to show the change,
 * and tells the actor to die when nothing is left.
 */
#include "sandbox/actors/combat_actor_health.h"

#include "engine/animation/animator.h"
#include "sandbox/actors/actor_animation.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/helpers/actor_feedback.h"

namespace game {

void CombatActorHealth::WhenCreated() {
  attacker = Get<CombatActorBase>();
  currentHp = maxHP;
}

void CombatActorHealth::TakeDamage(float damage) {
  if (!immortal) currentHp = RoundToTenths(currentHp - damage);
  if (const Ref<ActorFeedback> feedback = Get<ActorFeedback>()) feedback->ShowChange();
  // An immortal actor gets here too, but its hit points have not dropped.
  if (currentHp <= 0) attacker->Die(false);
}

void CombatActorHealth::PlayHitReaction() {
  if (attacker && attacker->anim) attacker->anim->SetTrigger(actor_animation::kHit);
}

}  // namespace game
