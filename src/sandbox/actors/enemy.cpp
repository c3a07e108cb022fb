/*
 * Every few seconds a routine checks whether the enemy is stuck, and if so sends it on a tweened
 * jump at its target. The navigation agent stays off in the air. Landing puts it back on the mesh,
 * or starts a physics-driven fall that looks for ground on each frame. IsJumping, which reads the
 * tween handle, holds these steps together.
 */
#include "sandbox/actors/enemy.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/motions.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"

namespace game {
namespace {

constexpr float kPauseBeforeTry = 2;  // seconds
constexpr float kPauseAfterTry = 1;
constexpr float kJumpTime = 2;
constexpr float kJumpHeight = 6;
constexpr float kMeshSearchRadius = 7;
constexpr float kNearGround = 5;
constexpr float kLongestFall = 10;  // seconds

}  // namespace

void Enemy::WhenCreated() {
  CombatActorBase::WhenCreated();
  Start(TryToJumpNowAndThen());
  WatchMovement();
}

bool Enemy::HasNothingToDo() const {
  return CombatActorBase::HasNothingToDo() && !IsJumping() && Position() == previousPosition;
}

void Enemy::EachFrame() {
  CombatActorBase::EachFrame();
  deltaPosition = Position() - previousPosition;
  // Overwritten only after deltaPosition is taken, which would otherwise come out as zero on every
  // frame and make a walking enemy look stuck.
  previousPosition = Position();
  if (!IsJumping()) return;
  // The chase would put it back on the ground, and the jump would drag it out of the gravity gun's hold.
  SetAgentEnabled(false);
  if (IsHelpless()) jumpSequence.Stop();
}

Routine Enemy::TryToJumpNowAndThen() {
  for (;;) {
    co_await Seconds(kPauseBeforeTry);
    if (IsStuck()) Jump();
    // With the pause above, checks come 3 seconds apart, so a jump of 2 seconds is over before the
    // next one.
    co_await Seconds(kPauseAfterTry);
  }
}

bool Enemy::IsStuck() const {
  if (!isActive || !currentTarget || LengthSquared(deltaPosition) > 0 || IsHelpless()) return false;
  return meshAgent->IsOnMesh() && !CanReachTarget(currentTarget->Position());
}

void Enemy::Jump() {
  if (IsJumping()) return;
  SetAgentEnabled(false);
  jumpSequence = Tween(*this)
                     .Then(JumpTo(Object(), currentTarget->Position(), kJumpHeight, 1, kJumpTime))
                     .Call([this] { Land(); })
                     .Play();
}

void Enemy::Land() {
  if (!ReturnToMesh()) Start(Fall());
  if (currentTarget && !dead) meshAgent->SetDestination(currentTarget->Position());
  // Land runs inside the tween's own callback, so the handle is cleared here for IsJumping to turn
  // false.
  jumpSequence = {};
}

bool Enemy::ReturnToMesh() {
  const std::optional<Vec3> onMesh = navigation::Sample(Position(), kMeshSearchRadius);
  // The agent stays switched off in this case, as Jump left it.
  if (!onMesh) return false;
  SetAgentEnabled(true);
  meshAgent->Warp(*onMesh);
  return true;
}

Routine Enemy::Fall() {
  const Ref<Body> body = Get<Body>();
  body->SetKinematic(false);
  for (float timer = 0; timer < kLongestFall; timer += clocks::Delta()) {
    // From a little above its feet, or the ray would miss ground that it has sunk into by a hair.
    const Ray down{Position() + kUp * meshAgent->radius, kDown};
    const std::optional<RayHit> ground = physics::CastRay(down, kInfinity, {LayerMask::Of(layer::kGround)});
    // ReturnToMesh comes last because it moves the enemy: it must not run until ground is within
    // reach.
    if (ground && Distance(Position(), ground->point) <= kNearGround && ReturnToMesh()) {
      body->SetKinematic(true);
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace game
