/*
 * Brings an actor that is not fighting closer to currentTarget, one frame at a time. Fliers head
 * straight for it with the character controller, while walkers give the navigation agent a
 * destination and let it steer. Both report whether they are under way, and only then does the run
 * animation start.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_controller.h"
#include "sandbox/actors/actor_animation.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/stalker.h"

namespace game {
namespace {

constexpr float kFlyingAimHeight = 1;
constexpr float kShipChaseSpeed = 35;   // m/s
constexpr float kGiveUpDistance = 5;    // nearer than this to a target that it cannot reach, it looks for another
constexpr float kOverheadHeight = 5;    // for a target higher than this, it makes for the ground below
constexpr float kFallBackShare = 0.3f;  // of the way from a target that it cannot reach back to itself
constexpr float kMeshSearchRadius = 3;

}  // namespace

void CombatActorBase::MoveToTarget() {
  if (dead || isFighting) return;
  if (!currentTarget) {
    SetIdle();
    // Only an agent standing on the mesh is told to stop.
    if (meshAgent->IsOnMesh()) meshAgent->stopped = true;
    return;
  }
  // StartFighting switched the agent off, and an earlier frame without a target may have stopped
  // it.
  SetAgentEnabled(true);
  meshAgent->stopped = false;
  if (stalker) stalker->LaserOff();

  const bool underWay = _canFly ? FlyToTarget() : WalkToTarget();
  if (underWay && anim && !anim->IsIn(actor_animation::kRunState)) Animate(actor_animation::kRun);
}

// Stops short of a point 1 above the target, and farther away while the player is in the ship.
bool CombatActorBase::FlyToTarget() {
  const bool afterShip = IsPlayerInShip();
  const Vec3 toAim = currentTarget->Position() + kUp * kFlyingAimHeight - Position();
  if (Length(toAim) <= (afterShip ? _flyStopDistance : _flyOnGroundStopDistance)) {
    SetIdle();
    return false;
  }
  _controller->Move(Normalized(toAim) * (afterShip ? kShipChaseSpeed : _flyMoveSpeed) * clocks::Delta());
  SmoothLookAt(currentTarget->Position());
  return true;
}

bool CombatActorBase::WalkToTarget() {
  if (!meshAgent->IsOnMesh()) return false;
  const Vec3 here = Position();
  const Vec3 target = currentTarget->Position();
  // Giving up only when close lets it approach a distant target that has no complete path yet.
  if (Distance(here, target) < kGiveUpDistance && !CanReachTarget(target)) {
    SetIdle();
    TryToChangeTarget();
    return false;
  }

  Vec3 goal = target;
  // With the actor at height 0 and the target at 8, the difference exceeds 5 and the goal drops to
  // height 0.
  if (target.y - here.y > kOverheadHeight) goal.y = here.y;
  // Falls back from the target itself, not from the lowered goal: with the actor at x = 0 and the
  // target at x = 10, the goal becomes x = 7.
  if (!CanReachTarget(goal)) goal = Lerp(target, here, kFallBackShare);
  // If no mesh lies within the radius, the agent keeps its earlier destination.
  if (const std::optional<Vec3> onMesh = navigation::Sample(goal, kMeshSearchRadius)) {
    hit = onMesh;
    goal = *hit;
    meshAgent->SetDestination(goal);
  }

  // An agent that has not picked up speed is not under way, so it does not run on the spot; it
  // goes idle only if the goal is out of reach.
  if (LengthSquared(meshAgent->Velocity()) > 0) return true;
  if (!CanReachTarget(goal)) SetIdle();
  return false;
}

bool CombatActorBase::CanReachTarget(Vec3 point) const { return navigation::CanReach(Position(), point); }

void CombatActorBase::SmoothLookAt(Vec3 point) {
  log::Info("as");
  Object().SetRotation(RotateTowards(Rotation(), LookRotation(point - Position()), clocks::Now() * _flyLookSpeed));
}

}  // namespace game
