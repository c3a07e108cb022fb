/*
 * Steers ships along a patrol route, to a fixed point or into a slot beside a leader. Initialize
 * must first obtain the parts that a behaviour drives. BehaviourUpdate then lets the base class
 * decide whether to run, picks a point, steers toward it and sets the engine inputs. It returns
 * false when there is nothing to fly to.
 */
#include "combat/ai/travel_behaviours.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {

void SpaceshipPatrolBehaviour::SetPatrolRoute(Ref<PatrolRoute> route) {
  patrolRoute = route;
  // Fits the kept index to the new route. After a null route it is -1, which the next route clamps
  // to 0.
  SetPatrolTargetIndex(patrolTargetIndex);
}

void SpaceshipPatrolBehaviour::SetPatrolTargetIndex(int index) {
  patrolTargetIndex = patrolRoute ? Clamp(index, 0, std::max(Count(patrolRoute->waypoints) - 1, 0)) : -1;
}

bool SpaceshipPatrolBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  return AISpaceshipBehaviour::Initialize(newVehicle) && Take(engines);
}

bool SpaceshipPatrolBehaviour::BehaviourUpdate() {
  if (!AISpaceshipBehaviour::BehaviourUpdate() || !patrolRoute || patrolRoute->waypoints.empty()) return false;
  // A waypoint that is gone counts as reached, so the patrol moves past it, one place per update.
  if (!Waypoint() || Distance(vehicle->Position(), Waypoint()->Position()) < maxPatrolTargetArrivalDistance) {
    patrolTargetIndex = (patrolTargetIndex + 1) % Count(patrolRoute->waypoints);
  }
  if (!Waypoint()) return false;
  SteerToward(Waypoint()->Position());
  const float turning = Length(shipPIDController.GetSteeringControlValues());
  // More steering means less throttle: with throttle 0.8, a minimum of 0.4 and turning 0.5, the
  // input is 0.6.
  engines->SetMovementInputs(kForward * std::max(Lerp(throttle, minThrottleWhileTurning, turning), 0.f));
  return true;
}

bool SpaceshipMoveToPositionBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  return AISpaceshipBehaviour::Initialize(newVehicle) && Take(rBody) && Take(engines);
}

bool SpaceshipMoveToPositionBehaviour::BehaviourUpdate() {
  if (!AISpaceshipBehaviour::BehaviourUpdate()) return false;
  SteerToward(targetPosition);
  engines->SetMovementInputs(ThrustToward(targetPosition));
  return true;
}

bool SpaceshipFormationBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  return AISpaceshipBehaviour::Initialize(newVehicle) && Take(rBody) && Take(engines);
}

bool SpaceshipFormationBehaviour::BehaviourUpdate() {
  constexpr float kFarAhead = 1000;
  if (!AISpaceshipBehaviour::BehaviourUpdate() || !formationTarget) return false;
  const Vec3 slot = formationTarget->PointToWorld(formationOffset);
  const float remoteness = Progress(Distance(rBody->Position(), slot), turnTowardDistance);
  // At the slot the aim is 1000 ahead of it along the leader's heading, which keeps the ship
  // parallel; at turnTowardDistance the aim is the slot itself.
  SteerToward(Lerp(slot + formationTarget->Forward() * kFarAhead, slot, remoteness));
  engines->SetMovementInputs(ThrustToward(slot));
  return true;
}

}  // namespace game::Ulvard::Terrolan
