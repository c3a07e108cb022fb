/*
 * Follows an object from being grabbed to coming to rest. Grab turns off the character controller
 * and the navigation agent and hands over the body; Release may give back the controller, while
 * the agent returns once WhileInContact finds the body on ground that is flat enough. An actor
 * then settles at once, but a prop first waits in SetKinematic until its spin has died down.
 * EachFrame keeps the collider's shape in step with the body.
 */
#include "sandbox/ragdoll/interactable_gravy_object.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/ragdoll/support.h"
#include "sandbox/ragdoll/wd_ragdoll.h"

namespace game {
namespace {

constexpr float kFloorNormalY = 0.6f;  // anything steeper is no place to rest
constexpr float kRestingSpin = 0.01f;  // radians per second

}  // namespace

void InteractableGravyObject::WhenCreated() {
  if (!animator) animator = GetInChildren<Animator>();
  if (!rb) rb = Get<Body>();
  agent = Get<NavigationAgent>();
  meshCollider = GetInChildren<MeshCollider>();
  if (cm) rb->SetCenterOfMass(rb->Object().DirectionToLocal(cm->Position() - rb->Position()));
}

Ref<Body> InteractableGravyObject::Grab() {
  if (block) return nullptr;
  if (!characterController) characterController = Get<CharacterController>();
  if (characterController) characterController->SetEnabled(false);
  holded = true;
  if (wdRagdoll) wdRagdoll->SetHeld(true);
  if (agent) agent->SetEnabled(false);
  SetConvex(true);
  return rb;
}

void InteractableGravyObject::Release() {
  holded = false;
  if (wdRagdoll) wdRagdoll->SetHeld(false);
  // The controller is looked up by Grab, so without one this ends here; a limp or dead actor does
  // not get it back.
  if (!characterController || IsLimp()) return;
  const Ref<CombatActorBase> actor = Get<CombatActorBase>();
  if (!actor || !actor->dead) characterController->SetEnabled(true);
}

void InteractableGravyObject::Rotating(Vec3 direction, float speed, const Camera& camera) {
  Object().TurnBy(AngleAxis(speed * clocks::RealDelta(), camera.Object().DirectionToWorld(direction)));
}

void InteractableGravyObject::ActivatRagdoll() {
  if (!wdRagdoll) return;
  if (animator) animator->SetEnabled(false);
  wdRagdoll->RagdollIn();
}

void InteractableGravyObject::GettingUp() {
  if (!combatActorBase) combatActorBase = Get<CombatActorBase>();
  if (combatActorBase && !combatActorBase->dead) wdRagdoll->RagdollOut();
}

bool InteractableGravyObject::IsLimp() const { return wdRagdoll && wdRagdoll->IsRagdolled(); }

void InteractableGravyObject::EachFrame() {
  if (meshCollider) SetConvex(!rb->IsKinematic());
  if (agent) {
    if (holded) agent->SetEnabled(false);
  } else if (!holded) {
    rb->FreezeRotation(kNoAxes);
  } else if (setRbKinematicOnCollision) {
    rb->FreezeRotation(kAllAxes);
    // Grabbing it again cancels a wait that is under way, and clearing the flag lets the next
    // landing start a new one.
    settling.Stop();
    waitKinematic = false;
  }
}

void InteractableGravyObject::WhileInContact(const Contact& contact) {
  if (holded || rb->IsKinematic() || !contact.object || !CanRestOn(*contact.object)) return;
  // The normal's y is the cosine of the slope, so the limit is about 53 degrees: a slope of 50
  // gives 0.64 and will do, one of 55 gives 0.57 and will not.
  if (contact.points.empty() || contact.points.front().normal.y <= kFloorNormalY) return;
  if (setVelocityZero) rb->SetVelocity(kZero);
  if (agent) {
    agent->SetEnabled(true);
    Settle();
  } else if (!waitKinematic) {
    settling = Start(SetKinematic());
  }
}

Routine InteractableGravyObject::SetKinematic() {
  waitKinematic = true;
  while (Length(rb->AngularVelocity()) > kRestingSpin) co_await NextFrame();
  Settle();
}

void InteractableGravyObject::Settle() {
  // This comes first, since the collider's shape is chosen from the body's state.
  if (setRbKinematicOnCollision) rb->SetKinematic(true);
  // A dynamic body needs the hull, which would only be rebuilt on the next frame.
  SetConvex(!rb->IsKinematic());
  fixKinematic = false;
}

void InteractableGravyObject::SetConvex(bool convex) {
  if (meshCollider) meshCollider->SetConvex(convex);
}

}  // namespace game
