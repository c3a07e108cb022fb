/*
 * Takes an actor out of play and brings it back. Die first switches off what a living actor uses,
 * then moves it between the registry's lists and tells the others through OnDie. Resurrect
 * reverses these steps and registers it again, while Virus swaps its side and its foes.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "engine/scene/template.h"
#include "sandbox/actors/actor_animation.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/combat_actor_health.h"
#include "sandbox/actors/helpers/actor_feedback.h"
#include "sandbox/actors/stalker.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"

// Death, and the syringes that prevent it, undo it or turn an actor against its side.
namespace game {
namespace {

constexpr float kExplosionLifetime = 5;  // seconds

template <class Part>
void SwitchIfPresent(Ref<Part> part, bool on) {
  if (part) part->SetEnabled(on);
}

}  // namespace

// The dead flag keeps the collapse and the OnDie signal to one per life. A flier explodes even if
// it was already dead.
void CombatActorBase::Die(bool erase) {
  if (!dead) {
    Collapse(erase);
    LeaveTheLiving(erase);
  }
  if (_canFly) Explode();
}

void CombatActorBase::Collapse(bool erase) {
  dead = true;
  // A sleeper may have left the frames, and its fire sound has to fade out there.
  BringBack(Callback::EachFrame);
  if (const Ref<ActorFeedback> feedback = Get<ActorFeedback>()) feedback->ShowChange();
  health->currentHp = 0;
  health->immortal = false;
  SwitchIfPresent(deathCollider, true);
  if (stalker) stalker->StopAiming();
  // Cleared directly, because StopFighting would switch the navigation agent back on.
  isActive = isFighting = false;
  SwitchIfPresent(interactableCollider, false);
  // EachFrame returns early for the dead and would never release the block.
  interactableGravyObject->block = false;
  // One that is erased is gone before it could fall, and a whole army going limp is dear.
  if (!erase) interactableGravyObject->ActivatRagdoll();

  const bool playsItsDeath = !_canFly && !erase && anim && anim->IsEnabled();
  if (playsItsDeath && !anim->IsIn(actor_animation::kDeadState)) Animate(actor_animation::kDeath);
  SwitchIfPresent(fightCollider, false);
}

void CombatActorBase::LeaveTheLiving(bool erase) {
  const Ref<ActorsController> registry = ActorsController::Instance();
  // Leaves the list before OnDie is raised, so a listener that searches it no longer finds the
  // fallen.
  Remove(registry->combatActors, this);
  if (typeOfActor == TypeOfActor::Vrelliks) {
    // Vrelliks are never kept among the dead: fliers and erased ones go without delay, others
    // after dieTime seconds.
    Object().Destroy(_canFly || erase ? 0 : dieTime);
  } else {
    registry->deadActors.push_back(this);
  }
  OnDie->Raise(this);
  SwitchIfPresent(Get<SoundSource>(), false);
  // Making for the place where it already stands ends its walk.
  if (meshAgent && meshAgent->IsEnabled()) meshAgent->SetDestination(Position());
}

// Replaces the flier with an effect that removes itself; if the template does not load, the flier
// still goes.
void CombatActorBase::Explode() {
  const Ref<SceneObject> explosion = assets::LoadTemplate(kEnemyExplosionPath);
  if (explosion) Instantiate(explosion, {Position(), Rotation()})->Destroy(kExplosionLifetime);
  Object().Destroy();
}

void CombatActorBase::Resurrect() {
  // Has to come before SetIdle, which ignores the dead.
  dead = false;
  BringBack(Callback::EachFrame);
  if (const Ref<ActorFeedback> feedback = Get<ActorFeedback>()) feedback->ShowChange();
  SwitchIfPresent(deathCollider, false);
  health->currentHp = health->maxHP;
  SwitchIfPresent(interactableCollider, true);
  SwitchIfPresent(fightCollider, true);
  interactableGravyObject->block = false;
  if (!interactableGravyObject->wdRagdoll) SetIdle();
  // Takes it off the list of the dead. Collapse put it to sleep, so it wakes here only if some
  // listed actor is awake.
  ActorsController::Instance()->Register(*this);
  SwitchIfPresent(Get<SoundSource>(), true);
  burned = false;
}

// Lasts until Collapse clears it.
void CombatActorBase::Immortal() { health->immortal = true; }

// Works once per actor, as virused is not reset by Resurrect. Actors of other sides show the
// effects but keep their side and foes.
void CombatActorBase::Virus() {
  if (virused) return;
  virused = true;
  for (SceneObject& effect : Alive(virusFx)) effect.SetActive(true);
  if (typeOfActor == TypeOfActor::Enemies) {
    typeOfActor = TypeOfActor::Allias;
  } else if (typeOfActor == TypeOfActor::Allias) {
    typeOfActor = TypeOfActor::Enemies;
  } else {
    return;
  }
  // Has to follow the change of side, from which the foes are derived. currentTarget stays as it
  // was until the next choice of target.
  enemyTypes = FoesOf(typeOfActor);
}

}  // namespace game
