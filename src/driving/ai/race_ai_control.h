#pragma once

#include <array>

#include "driving/ai/positioning_ai_control.h"
#include "engine/physics/physics.h"

namespace game {

// Races along a route. Three rays ahead find what is in its way, and it changes lane within the overtaking zones to
// pass; a ray along each flank tells it when there is room to pull back in.
class RaceAIControl : public PositioningAIControl {
 public:
  float CurrentHorizontalOffset = 0;  // metres to the right of the route

 protected:
  void WhenStarted() override;
  void EachStep() override;

 private:
  enum Side { kLeftRay, kRightRay, kCenterRay };

  void ForwardMove();
  float DesiredSpeed() const;
  float TargetLane() const;
  void ChangeLane();
  void CastMainRays();
  void CastSideRays();
  std::optional<RayHit> Cast(Vec3 localOrigin, Vec3 localDirection, float length) const;

  game::RaceAIConfig RaceAIConfig;
  // By Side; the points are where the rays start, in the car's space.
  std::array<Vec3, 3> MainHitPoints;
  std::array<Vec3, 2> AdditionalHitPoints;
  std::array<std::optional<RayHit>, 3> MainHits;
  std::array<std::optional<RayHit>, 2> AdditionalHits;
  float LastMainHitsTime = 0;
  float LastAdditionalHitsTime = 0;
  Ref<Body> AheadRB;
  float DistanceToAheadCollider = 0;
};

}  // namespace game
