/*
 * Counts the time for which a limp actor's hips overlap something that can bear them, and after
 * two seconds asks the actor to get up.
 */
#include "sandbox/ragdoll/root_bone_ragdoll.h"

#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/ragdoll/support.h"
#include "sandbox/ragdoll/wd_ragdoll.h"

namespace game {
namespace {

constexpr float kLyingTime = 2;  // seconds

}  // namespace

void RootBoneRagdoll::WhenStarted() {
  interactableGravyObject = GetInParents<InteractableGravyObject>();
  rb = Get<Body>();
}

void RootBoneRagdoll::WhileOverlapping(Collider& other) {
  if (!rb || rb->IsKinematic() || interactableGravyObject->holded || !CanRestOn(other.Object())) return;
  // IsLimp would also hold in WaitStablePosition, when it has already been asked.
  if (interactableGravyObject->wdRagdoll->State() != RagdollState::Ragdolled) return;
  if (t < kLyingTime) {
    t += clocks::Delta();
  } else {
    interactableGravyObject->GettingUp();
    t = 0;
  }
}

}  // namespace game
