#include "sandbox/ragdoll/actor_ragdoll_character.h"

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
  const Vec3 stagger = actor->dead ? Rotation() * deathStagger : kZero;
  partingVelocity = partingVelocity ? kZero : CharacterVelocity() + stagger;
  rising.Stop();
  body->SetKinematic(true);
  actor->meshAgent->movesObject = false;
  actor->isFighting = false;
  SwitchColliders(false);
}

void ActorRagdollCharacter::SwitchColliders(bool on) {
  actor->interactableCollider->SetEnabled(on);
  actor->fightCollider->SetEnabled(on);
}

Routine ActorRagdollCharacter::WalkOnceUpright() {
  do {
    co_await NextFrame();
  } while (actor->IsGettingUp());
  actor->meshAgent->movesObject = true;
}

}  // namespace game
