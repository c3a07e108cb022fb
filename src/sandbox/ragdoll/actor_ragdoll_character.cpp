/*
 * Takes an actor's walking and collision away while its ragdoll is loose, and gives them back as
 * it gets up. The ragdoll calls CharacterEnable(false) first and reads CharacterVelocity
 * afterwards, so the speed is kept in partingVelocity, which also marks the actor as limp. Two
 * routines finish the work later: one spins a dead body over, the other lets a risen one walk.
 */
#include "sandbox/ragdoll/actor_ragdoll_character.h"

#include "engine/core/random.h"
#include "engine/navigation/navigation_agent.h"
#include "sandbox/actors/combat_actor_base.h"

namespace game {

void ActorRagdollCharacter::WhenCreated() {
  actor = Get<CombatActorBase>();
  body = Get<Body>();
}

Vec3 ActorRagdollCharacter::CharacterVelocity() const {
  if (partingVelocity) return *partingVelocity;
  return body->IsKinematic() ? actor->meshAgent->Velocity() : body->Velocity();
}

void ActorRagdollCharacter::CharacterEnable(bool enable) {
  if (enable) {
    if (!partingVelocity) return;
    partingVelocity.reset();
    SwitchColliders(true);
    rising = Start(WalkOnceUpright());
    return;
  }
  // Tested before partingVelocity is set below, so a body that is already limp does not topple
  // again.
  if (actor->dead && !partingVelocity) Start(Topple());
  const Vec3 stagger = actor->dead ? Rotation() * deathStagger : kZero;
  partingVelocity = partingVelocity ? kZero : CharacterVelocity() + stagger;
  // Otherwise an actor knocked down while still rising could be set walking as it lay.
  rising.Stop();
  body->SetKinematic(true);
  actor->meshAgent->movesObject = false;
  actor->isFighting = false;
  SwitchColliders(false);
}

void ActorRagdollCharacter::SwitchColliders(bool on) {
  actor->interactableCollider->SetEnabled(on);
  actor->fightCollider->SetEnabled(on);
  groundFeeler->SetEnabled(!on);
}

Routine ActorRagdollCharacter::Topple() {
  // By then the ragdoll has given every limb the same velocity.
  co_await NextStep();
  const SceneObject& hips = *Get<WdRagdoll>()->_hipsTransform;
  const Vec3 axis = Rotation() * Normalized(Vec3{-1, Random().Range(-1, 1), Random().Range(-1, 1)});
  const Vec3 spin = axis * deathSpin;
  for (Body& limb : Alive(hips.GetAllInChildren<Body>())) {
    // The velocity of a rigid turn about the hips: with an axis of -1 along its own x, a limb 0.5
    // m above them gains 3.6 * 0.5 = 1.8 m/s backwards.
    limb.AddVelocity(Cross(spin, limb.WorldCenterOfMass() - hips.Position()));
    limb.SetAngularVelocity(spin);
  }
}

Routine ActorRagdollCharacter::WalkOnceUpright() {
  do {
    co_await NextFrame();
  } while (actor->IsGettingUp());
  actor->meshAgent->movesObject = true;
}

}  // namespace game
