/*
 * Decides on each frame whether an actor fights, moves towards currentTarget or stays put, and
 * takes it out of the frames once it has nothing to do. Targets come from the ActorsController, in
 * its regular pass or at once when OnSpawned is raised, while OnDie ends a fight against the
 * fallen. Whatever gives a dropped actor work again has to call BringBack. The flags isActive,
 * isFighting and dead steer all of this and are shared with the chasing, fighting and dying code.
 */
#include "sandbox/actors/combat_actor_base.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_controller.h"
#include "sandbox/actors/actor_animation.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_health.h"
#include "sandbox/actors/stalker.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"

// An actor's set-up, its frame, its choice of target and its animator. Chasing, fighting, burning and dying are in
// the combat_actor_*.cpp files beside this one.
namespace game {

using namespace actor_animation;

namespace {

Ref<Collider> FirstLimb(const SceneObject& actor) {
  for (const Ref<Collider> collider : actor.GetAllInChildren<Collider>()) {
    if (collider->Object().Layer() == layer::kRagdoll) return collider;
  }
  return nullptr;
}

Ref<SceneObject> PlayersTargetPoint() {
  const Ref<ViewController> views = ViewController::Instance();
  return views ? views->currentTarget : nullptr;
}

}  // namespace

// Starts attackTimer at 0 in place of its default of 10, so the first strike need not wait. A
// flier needs a NavigationAgent too, but that agent must not move or turn it, because FlyToTarget
// does so through the CharacterController and SmoothLookAt.
void CombatActorBase::WhenCreated() {
  interactableGravyObject = Get<InteractableGravyObject>();
  meshAgent = Get<NavigationAgent>();
  _controller = Get<CharacterController>();
  health = Get<CombatActorHealth>();
  stalker = Get<Stalker>();
  anim = GetInChildren<Animator>();
  attackTimer = 0;

  for (SceneObject& effect : Alive(virusFx)) effect.SetActive(false);
  if (typeOfActor == TypeOfActor::Enemies) deathCollider = FirstLimb(Object());
  if (deathCollider) deathCollider->SetEnabled(false);
  if (fireFx) fireFx->SetActive(false);
  if (_canFly) meshAgent->movesObject = meshAgent->turnsObject = false;
}

// Listens before raising OnSpawned, so the newcomer takes part in the same round of choices. The
// StandingStill lives until the end of the method and so covers the whole round.
void CombatActorBase::WhenEnabled() {
  OnDie->Listen(*this, &CombatActorBase::CombatActorBase_OnDie);
  OnSpawned->Listen(*this, &CombatActorBase::CombatActorBase_OnSpawned);
  // Everybody looks for a target again, and nobody moves meanwhile.
  const ActorsController::StandingStill looking(ActorsController::Instance());
  OnSpawned->Raise(this);
}

void CombatActorBase::WhenDisabled() {
  OnDie->Forget(*this);
  OnSpawned->Forget(*this);
}

// The registry may already be gone, in which case there is no list to leave.
void CombatActorBase::WhenDestroyed() {
  const Ref<ActorsController> registry = ActorsController::Instance();
  if (!registry) return;
  Remove(registry->combatActors, this);
  Remove(registry->deadActors, this);
}

void CombatActorBase::EachFrame() {
  if (HasNothingToDo()) PassOver(Callback::EachFrame);
  // Comes before the return for the dead, so that the fire sound of a burning body still fades
  // out.
  FadeFireSound();
  if (dead) return;
  // A target that vanished raises no OnDie here, so the fight is ended by hand, and triggers still
  // waiting are cleared lest they play later.
  if (isFighting && !currentTarget) {
    isFighting = false;
    ResetAllTriggers();
  }
  interactableGravyObject->block = isFighting;

  if (!isActive || IsHelpless()) {
    if (stalker) stalker->LaserOff();
  } else if (isFighting) {
    KeepFighting();
  } else {
    MoveToTarget();
    // Lets AnimationFight set its trigger again in the next fight.
    animFighting = false;
  }
}

// A block that is still set counts as work: after a fight, one more frame has to copy isFighting
// into it. A sleeper with a stalker also keeps its frames, in which the laser is switched off.
bool CombatActorBase::HasNothingToDo() const {
  // The living and awake are asked on every frame, so they are answered first.
  if (!dead && (isActive || isFighting || burned || stalker || interactableGravyObject->block)) return false;
  // Fire that can still be heard keeps even the dead in the frames, since FadeFireSound runs
  // there.
  return !fireSound || fireSound->volume == 0;
}

void CombatActorBase::Activate() {
  log::Info("act");
  if (isActive) return;
  isActive = true;
  // Both callbacks may have been passed over during sleep, by EachFrame and by WhileOverlapping.
  BringBack(Callback::EachFrame);
  BringBack(Callback::OverlapStays);
  SetAgentEnabled(true);
  // Others aim at its limbs wherever it is.
  if (anim) anim->alwaysPosed = true;
}

// Leaves the frames alone: the next EachFrame releases the block and drops out by itself when
// nothing is left to do.
void CombatActorBase::Deactivate() {
  isActive = isFighting = false;
  if (!anim) return;
  anim->alwaysPosed = false;
  anim->SetTrigger(kIdle);
  animFighting = false;
}

// The last test catches a body that is neither held nor limp but is still moved by physics.
// Without a rigid body it counts as not moved.
bool CombatActorBase::IsHelpless() const {
  const InteractableGravyObject& grabbable = *interactableGravyObject;
  return grabbable.holded || grabbable.IsLimp() || (grabbable.rb && !grabbable.rb->IsKinematic());
}

bool CombatActorBase::IsPlayerInShip() const {
  const Ref<ViewController> views = ViewController::Instance();
  return views && views->LastShip;
}

void CombatActorBase::SetAgentEnabled(bool enabled) {
  if (meshAgent) meshAgent->SetEnabled(enabled);
}

bool CombatActorBase::IsEnemy(const CombatActorBase& other) const { return Contains(enemyTypes, other.typeOfActor); }

// Both distances are squared: a player 3 m away (9) is chosen over an actor 4 m away (16), and at
// equal distance the actor wins. With no actor found the distance is infinite, so the player is
// taken however far off.
Ref<SceneObject> CombatActorBase::GetTarget() const {
  if (!isActive) return nullptr;
  const Vec3 here = Position();
  const auto [best, bestDistance] = ActorsController::Instance()->NearestOf(enemyTypes, here);
  if (Contains(enemyTypes, TypeOfActor::Player)) {
    const Ref<SceneObject> player = PlayersTargetPoint();
    if (player && LengthSquared(player->Position() - here) < bestDistance) return player;
  }
  return best && !best->dead ? &best->Object() : nullptr;
}

// A sleeper keeps the target it had, whereas GetTarget alone would give it none.
void CombatActorBase::TryToChangeTarget() {
  if (isActive) currentTarget = GetTarget();
}

// For a sleeper GetTarget returns nothing, which clears its target and never equals the newcomer,
// so it starts no fight.
void CombatActorBase::CombatActorBase_OnSpawned(Ref<CombatActorBase> newcomer) {
  currentTarget = GetTarget();
  if (currentTarget == newcomer->Object()) StartFighting();
}

// With the timer at 0, the next fight opens with a strike on its first frame.
void CombatActorBase::CombatActorBase_OnDie(Ref<CombatActorBase> fallen) {
  if (!fallen || currentTarget != fallen->Object()) return;
  StopFighting();
  attackTimer = 0;
}

// MoveToTarget asks for this on every frame without a target, so an actor already idle under
// either state name is left alone instead of being triggered again. Getting up and burning must
// not be cut short either.
void CombatActorBase::SetIdle() {
  if (dead || !anim || isFighting || burned) return;
  if (anim->IsIn(kIdleState) || anim->IsIn(kPlainIdleState) || IsGettingUp()) return;
  animFighting = false;
  Animate(kIdle);
}

// Called at each strike, but animFighting lets only the first of a fight set the trigger.
void CombatActorBase::AnimationFight() {
  if (!anim || animFighting) return;
  animFighting = true;
  Animate(kFight);
}

// A trigger stays set until a transition uses it up, so an old one could fire much later. Hit and
// Agony are not cleared here.
void CombatActorBase::ResetAllTriggers() {
  if (!anim) return;
  for (const std::string_view trigger : {kFight, kDeath, kRun, kIdle}) anim->ResetTrigger(trigger);
}

// Needs an animator: ResetAllTriggers tolerates its absence, but the line after does not, so
// callers check first.
void CombatActorBase::Animate(std::string_view trigger) {
  ResetAllTriggers();
  anim->SetTrigger(trigger);
}

bool CombatActorBase::IsGettingUp() const {
  return anim && (anim->IsIn(kGetUpFromBackState) || anim->IsIn(kGetUpFromBellyState));
}

}  // namespace game
