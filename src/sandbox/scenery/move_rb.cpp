/*
 * Fixes two end points in the world when it starts, then in each step moves towards one of them
 * and turns round on arrival.
 */
#include "sandbox/scenery/move_rb.h"

#include "engine/physics/body.h"

namespace game {
namespace {

bool IsAt(Vec3 position, Vec3 point) { return LengthSquared(position - point) < Square(kTinyLength); }

}  // namespace

void MoveRB::WhenStarted() {
  const Ref<SceneObject> parent = Object().Parent();
  GlobalStartPosition = parent ? parent->PointToWorld(StartPosition) : StartPosition;
  GlobalEndPosition = parent ? parent->PointToWorld(EndPosition) : EndPosition;
  TargetPosition = GlobalEndPosition;
  RB = Get<Body>();
  // Placed, not moved: the first step's own move would replace one that has not happened yet.
  Object().SetPosition(GlobalStartPosition);
}

void MoveRB::EachStep() {
  const Vec3 position = RB->SolverPose().position;
  if (IsAt(position, TargetPosition)) {
    TargetPosition = IsAt(TargetPosition, GlobalStartPosition) ? GlobalEndPosition : GlobalStartPosition;
  }
  // MoveTowards does not overshoot, so the last move ends on the target itself, where IsAt can see
  // it; at 10 m/s a step of 0.02 s covers 0.2 m.
  const Vec3 next = MoveTowards(position, TargetPosition, Speed * clocks::StepDelta());
  if (UseRBMovePosition) {
    RB->MoveTo(next);
  } else {
    Object().SetPosition(next);
  }
}

}  // namespace game
