/*
 * Moves a ship between the ground and the air on a timed path. Launch and Land plan the start and
 * end poses and enter a moving state; EachStep then advances the move until Move reports arrival,
 * and SetLaunched or SetLanded ends it.
 */
#include "combat/boarding/ship_lander.h"

#include "combat/origin/floating_origin_object.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {

void ShipLander::WhenCreated() {
  // The planned positions are in world space, so they must shift with the origin or a move under
  // way would head for the wrong place.
  FollowOriginShifts(*this, startPos);
  FollowOriginShifts(*this, endPos);
}

std::optional<RayHit> ShipLander::FindGround() const {
  // minCanLandHeight is the length of the ray, cast along the ship's own down: ground beyond it is
  // not found.
  return physics::CastRay({Position(), -Object().Up()}, minCanLandHeight, {groundMask});
}

void ShipLander::Launch() {
  if (currentState != ShipLanderState::Landed) return;
  // The ship already stands at landedHeight, so with the defaults it climbs 20 - 2.5 = 17.5.
  PlanMove(Position() + Object().Up() * (launchHeight - landedHeight), Rotation());
  SetState(ShipLanderState::Launching, onShipLaunching);
}

void ShipLander::Land() {
  if (currentState != ShipLanderState::Launched) return;
  const std::optional<RayHit> ground = FindGround();
  if (!ground) return;
  PlanMove(ground->point + ground->normal * landedHeight,
           LookRotation(Normalized(ProjectOnPlane(Object().Forward(), ground->normal)), ground->normal));
  SetState(ShipLanderState::Landing, onShipLanding);
}

void ShipLander::PlanMove(Vec3 position, Quat rotation) {
  startPos = Position();
  startRot = Rotation();
  endPos = position;
  endRot = rotation;
}

void ShipLander::SetState(ShipLanderState state, const Signal<>& announcement) {
  currentState = state;
  currentStateStartTime = clocks::Now();
  Get<Body>()->SetKinematic(state != ShipLanderState::Launched);
  // Raised last, so that listeners find the new state, its start time and the body's mode in
  // place.
  announcement.Raise();
}

void ShipLander::EachStep() {
  if (currentState == ShipLanderState::Landing) {
    if (Move(landTime, landCurve)) SetLanded();
  } else if (currentState == ShipLanderState::Launching) {
    if (Move(launchTime, launchCurve)) SetLaunched();
  }
}

bool ShipLander::Move(float duration, const Curve& curve) {
  const float progress = Progress(clocks::Now() - currentStateStartTime, duration);
  if (progress >= 1) {
    // Sets the exact end pose, whatever value the curve ends on.
    Object().SetPose(endPos, endRot);
    return true;
  }
  const float share = curve.Evaluate(progress);
  Body& body = *Get<Body>();
  body.MoveTo(Lerp(startPos, endPos, share));
  body.TurnTo(Slerp(startRot, endRot, share));
  return false;
}

}  // namespace game::Ulvard::Terrolan
