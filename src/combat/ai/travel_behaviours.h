#pragma once

#include "combat/ai/behaviours.h"

namespace game::Ulvard::Terrolan {

// A loop of places to fly through.
class PatrolRoute : public Component {
 public:
  Refs<SceneObject> waypoints;
};

// Flies round a route, easing off in the turns.
class SpaceshipPatrolBehaviour : public AISpaceshipBehaviour {
 public:
  float maxPatrolTargetArrivalDistance = 50;
  float throttle = 0.5f;
  float minThrottleWhileTurning = 0.5f;

  void SetPatrolRoute(Ref<PatrolRoute> route);
  int PatrolTargetIndex() const { return patrolTargetIndex; }
  // Clamped to the route; -1 without one.
  void SetPatrolTargetIndex(int index);

  bool BehaviourUpdate() override;

 protected:
  bool Initialize(Ref<Vehicle> newVehicle) override;

 private:
  Ref<SceneObject> Waypoint() const { return ElementOr(patrolRoute->waypoints, patrolTargetIndex); }

  Ref<PatrolRoute> patrolRoute;
  int patrolTargetIndex = 0;
};

// Flies to a point and stays there.
class SpaceshipMoveToPositionBehaviour : public AISpaceshipBehaviour {
 public:
  Vec3 targetPosition;

  bool BehaviourUpdate() override;

 protected:
  bool Initialize(Ref<Vehicle> newVehicle) override;
};

// Keeps a slot beside a leader: from afar it heads for the slot, and once there it flies parallel.
class SpaceshipFormationBehaviour : public AISpaceshipBehaviour {
 public:
  Ref<SceneObject> formationTarget;
  Vec3 formationOffset;  // in the leader's space
  float turnTowardDistance = 50;

  bool BehaviourUpdate() override;

 protected:
  bool Initialize(Ref<Vehicle> newVehicle) override;
};

}  // namespace game::Ulvard::Terrolan
