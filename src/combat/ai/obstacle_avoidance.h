#pragma once

#include "combat/ai/behaviours.h"
#include "engine/physics/physics.h"

namespace game::Ulvard::Terrolan {

struct ObstacleSphereCast {
  float radius = 20;
};

// Something that a ship has seen in its way, and how dangerous it is now. Factors are 0..1.
struct ObstacleData {
  Ref<Body> rigidBody;
  RayHit raycastHit;
  float raycastHitTime = 0;
  Vec3 obstacleVelocity;
  Vec3 currentPos;  // where the point that was hit has drifted to
  Vec3 currentAvoidancePosition, currentAvoidanceDirection;
  float directionalityFactor = 0, timeToImpactFactor = 0, proximityFactor = 0, memoryFadeFactor = 0;
  float riskFactor = 0;
  float movingAwaySpeed = 0;

  ObstacleData(const RayHit& hit, float time, Ref<Body> body);
};

// Looks along the ship's course, remembers the few most dangerous things there, and takes over to steer round them
// while the danger lasts. List it first in a selector.
class ObstacleAvoidanceBehaviour : public AISpaceshipBehaviour {
 public:
  std::vector<ObstacleSphereCast> obstacleSphereCasts;  // one for each update, in turn
  LayerMask obstacleMask = kAllLayers;
  bool ignoreTriggerColliders = true;
  float riskFactorThreshold = 0.1f;
  float defaultObstacleScanDistance = 100;  // while the time to impact does not count
  float minObstacleScanDistance = 30;
  float obstacleAvoidanceMargin = 50;  // a note for designers
  float obstacleMergeDistance = 15;
  int maxObstacleDataPoints = 3;
  bool includeTimeToImpactFactor = true;
  float zeroRiskTimeToImpact = 3, fullRiskTimeToImpact = 1;  // seconds
  bool reduceSpeedDuringAvoidance = true;
  bool includeProximityFactor = true;
  float zeroRiskProximity = 100, fullRiskProximity = 30;  // metres by which it would miss
  bool useMemory = true;
  float obstacleMemoryTime = 3;  // seconds

  void FillFromHierarchy() { obstacleSphereCasts = {ObstacleSphereCast()}; }
  bool BehaviourUpdate() override;

  const std::vector<ObstacleData>& ObstacleDataList() const { return obstacleDataList; }
  float ObstacleAvoidanceStrength() const { return obstacleAvoidanceStrength; }

 protected:
  void WhenCreated() override;
  bool Initialize(Ref<Vehicle> newVehicle) override;

 private:
  Vec3 Course() const;
  std::vector<RayHit> Scan();
  void UpdateObstacleData(const std::vector<RayHit>& hits);
  void Remember(const ObstacleData& obstacle);
  void Rate(ObstacleData& obstacle) const;
  void WeighObstacles();

  int nextSphereCastIndex = 0;
  std::vector<ObstacleData> obstacleDataList;
  float obstacleAvoidanceStrength = 0;
  Vec3 obstacleAvoidanceDirection = kForward;
  float obstacleMovingAwaySpeed = 0;
};

}  // namespace game::Ulvard::Terrolan
