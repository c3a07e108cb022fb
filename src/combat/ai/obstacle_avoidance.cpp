/*
 * Sweeps a sphere along the ship's course, keeps a short list of hits, and rates how dangerous
 * each one is now. Every update rates the remembered hits again, merges in the new ones, and
 * blends them into one direction and one strength. The ship steers that way only if the strength
 * reaches the threshold; otherwise the update returns false, which leaves the vehicle to another
 * behaviour.
 */
#include "combat/ai/obstacle_avoidance.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "combat/origin/floating_origin_manager.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {
namespace {

constexpr float kNegligible = 0.0001f;  // of a speed or a risk
constexpr float kClearance = 100;       // metres off the surface, where it steers to

// 1 below `full`, falling to 0 at `zero`.
float RiskBetween(float full, float zero, float value) { return value < full ? 1 : 1 - InverseLerp(full, zero, value); }

}  // namespace

ObstacleData::ObstacleData(const RayHit& hit, float time, Ref<Body> body)
    : rigidBody(body),
      raycastHit(hit),
      raycastHitTime(time),
      obstacleVelocity(body ? body->Velocity() : kZero),
      currentPos(hit.point) {}

void ObstacleAvoidanceBehaviour::WhenCreated() {
  AISpaceshipBehaviour::WhenCreated();
  const auto origin = FloatingOriginManager::Instance();
  if (!origin) return;
  origin->Shifted.Listen(*this, [this](Vec3 offset) {
    // Remembered hits are world positions, so they must move along when the origin does. The other
    // positions are derived again from this point by Rate.
    for (ObstacleData& obstacle : obstacleDataList) obstacle.raycastHit.point += offset;
  });
}

bool ObstacleAvoidanceBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  return AISpaceshipBehaviour::Initialize(newVehicle) && Take(engines) && Take(rBody);
}

bool ObstacleAvoidanceBehaviour::BehaviourUpdate() {
  // Scan takes a remainder by the number of casts, so an empty list must not get that far.
  if (!Initialized() || obstacleSphereCasts.empty()) return false;
  UpdateObstacleData(Scan());
  if (obstacleAvoidanceStrength < riskFactorThreshold) return false;
  SteerToward(vehicle->Position() + obstacleAvoidanceDirection);
  // The greater the risk, the slower: a strength of 0.3 leaves a throttle of 0.7.
  engines->SetMovementInputs(kForward * (reduceSpeedDuringAvoidance ? 1 - obstacleAvoidanceStrength : 1));
  return true;
}

Vec3 ObstacleAvoidanceBehaviour::Course() const {
  const Vec3 velocity = rBody->Velocity();
  return Length(velocity) < kNegligible ? vehicle->Object().Forward() : Normalized(velocity);
}

std::vector<RayHit> ObstacleAvoidanceBehaviour::Scan() {
  // Looks as far as the ship will fly in the zero-risk time: 150 metres at 50 metres a second with
  // the default 3 seconds. At 5 it would be 15, which the minimum raises to 30.
  const float wanted =
      includeTimeToImpactFactor ? Length(rBody->Velocity()) * zeroRiskTimeToImpact : defaultObstacleScanDistance;
  const float radius = ElementOr(obstacleSphereCasts, nextSphereCastIndex).radius;
  nextSphereCastIndex = (nextSphereCastIndex + 1) % Count(obstacleSphereCasts);
  return physics::CastSphereAll({vehicle->Position(), Course()}, radius, std::max(wanted, minObstacleScanDistance),
                                {obstacleMask, ignoreTriggerColliders ? Triggers::Ignore : Triggers::Include});
}

void ObstacleAvoidanceBehaviour::UpdateObstacleData(const std::vector<RayHit>& hits) {
  if (!useMemory) obstacleDataList.clear();
  // Old entries are brought up to date first, because Remember compares their positions and risks
  // with those of the new hits.
  for (ObstacleData& obstacle : obstacleDataList) Rate(obstacle);
  for (const RayHit& hit : hits) {
    if (hit.body == rBody) continue;
    ObstacleData obstacle(hit, clocks::Now(), hit.body);
    Rate(obstacle);
    Remember(obstacle);
  }
  WeighObstacles();
}

void ObstacleAvoidanceBehaviour::Remember(const ObstacleData& obstacle) {
  const auto replaceFirst = [&](auto givesWay) {
    const auto found = std::ranges::find_if(obstacleDataList, givesWay);
    if (found != obstacleDataList.end()) *found = obstacle;
    return found != obstacleDataList.end();
  };
  const auto isSamePlace = [&](const ObstacleData& known) {
    return Distance(known.currentPos, obstacle.currentPos) < obstacleMergeDistance;
  };
  // A new sighting replaces a known one nearby whatever its risk, which also restarts its fading.
  if (replaceFirst(isSamePlace)) return;
  if (Count(obstacleDataList) < maxObstacleDataPoints) {
    obstacleDataList.push_back(obstacle);
  } else {
    // With the list full, the first entry of lower risk gives way, and if there is none the new
    // hit is dropped. Faded entries are not erased, but at risk 0 they yield to any hit with some
    // risk.
    replaceFirst([&](const ObstacleData& known) { return known.riskFactor < obstacle.riskFactor; });
  }
}

void ObstacleAvoidanceBehaviour::Rate(ObstacleData& obstacle) const {
  const Vec3 here = vehicle->Position();
  const float age = clocks::Now() - obstacle.raycastHitTime;
  obstacle.currentPos = obstacle.raycastHit.point + obstacle.obstacleVelocity * age;
  obstacle.currentAvoidancePosition = obstacle.raycastHit.point + obstacle.raycastHit.normal * kClearance;
  obstacle.currentAvoidanceDirection = Normalized(obstacle.currentAvoidancePosition - here);

  const Vec3 toObstacle = obstacle.currentPos - here;
  const Vec3 bearing = Normalized(toObstacle);
  const Vec3 relativeVelocity = obstacle.obstacleVelocity - rBody->Velocity();
  // The floor avoids dividing by zero. An obstacle that is drawing away gets a huge time to
  // impact, and so no risk from that factor.
  const float closingSpeed = std::max(-Dot(relativeVelocity, bearing), kNegligible);
  // Removing the part along the relative motion leaves the gap at the closest pass: an obstacle
  // 100 ahead and 30 aside, approached head-on, gives 30.
  const float missDistance = Length(ProjectOnPlane(toObstacle, Normalized(relativeVelocity)));
  obstacle.movingAwaySpeed = Dot(obstacle.obstacleVelocity, bearing);

  obstacle.directionalityFactor = Clamp01(Dot(Course(), bearing));
  obstacle.proximityFactor = RiskBetween(fullRiskProximity, zeroRiskProximity, missDistance);
  // By default 100 metres at 50 metres a second is 2 seconds, halfway between 1 and 3, so 0.5.
  obstacle.timeToImpactFactor =
      RiskBetween(fullRiskTimeToImpact, zeroRiskTimeToImpact, Length(toObstacle) / closingSpeed);
  obstacle.memoryFadeFactor = Clamp01(1 - Progress(age, obstacleMemoryTime));
  // As a product, one factor of 0 clears the whole risk, and a factor that is switched off counts
  // as 1.
  obstacle.riskFactor = obstacle.directionalityFactor * (includeProximityFactor ? obstacle.proximityFactor : 1) *
                        (includeTimeToImpactFactor ? obstacle.timeToImpactFactor : 1) *
                        (useMemory ? obstacle.memoryFadeFactor : 1);
}

void ObstacleAvoidanceBehaviour::WeighObstacles() {
  obstacleAvoidanceDirection = vehicle->Object().Forward();
  obstacleAvoidanceStrength = obstacleMovingAwaySpeed = 0;
  float totalRisk = 0;
  for (const ObstacleData& obstacle : obstacleDataList) totalRisk += obstacle.riskFactor;
  if (totalRisk <= kNegligible) return;
  for (const ObstacleData& obstacle : obstacleDataList) {
    const float share = obstacle.riskFactor / totalRisk;
    // The strength is the greatest single risk, not the sum, so several faint ones do not add up
    // to an alarm. The direction is shared out: risks of 0.6 and 0.2 weigh 0.75 and 0.25, with
    // strength 0.6.
    obstacleAvoidanceStrength = std::max(obstacleAvoidanceStrength, obstacle.riskFactor);
    obstacleAvoidanceDirection += share * obstacle.currentAvoidanceDirection;
    obstacleMovingAwaySpeed += share * obstacle.movingAwaySpeed;
  }
}

}  // namespace game::Ulvard::Terrolan
