#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/walkable_area.h"

namespace engine::navigation {

// What other agents see of one, from above.
struct Stance {
  Vec2 position;
  float feet = 0, top = 0, radius = 0;

  bool operator==(const Stance&) const = default;
};

// One agent's place on the mesh and its way to its destination. Velocities are level: (x, z).
class Walker {
 public:
  static constexpr float kRouteInterval = 0.4f;  // seconds between searches for a destination that drifts

  Vec2 velocity;
  std::optional<Vec3> destination;
  PathStatus status = PathStatus::Invalid;
  // It stood still on its last walk, with nowhere to go and nobody pushing it: where nothing near it changes, it
  // would stand still again. Finding its place anew ends it.
  bool resting = false;
  std::optional<Stance> seen;  // by the crowd, on the last frame

  explicit Walker(NavigationAgent& agent);

  // Finds its place again if its object was moved or the mesh was replaced. False when there is none.
  bool IsOnMesh();
  void LeaveMesh();

  // Whether its route is stale enough to be worth a new search.
  bool WantsRoute() const;
  // It wants to go nowhere, whatever its route.
  bool StandsBy() const { return !destination || agent.stopped; }
  void FindRoute();
  // Along its route, as if nobody were in the way.
  Vec2 WantedVelocity();
  float RemainingDistance() const;
  // In a straight line.
  float DistanceToEnd() const;
  // Accelerates towards that velocity, slides along the mesh, and feels for the ground there.
  void Walk(Vec2 chosenVelocity, float seconds);
  void BringObjectAlong(float seconds);

 private:
  // The ground under it, which is followed between one ray and the next.
  struct Footing {
    Vec3 point{kInfinity};
    Vec3 normal = kUp;
  };

  void FindPlace();
  // After tiles were baked again: its place or its route may be gone.
  void CheckPlace();
  Spot Here() const;
  void FeelForGround();

  NavigationAgent& agent;
  std::shared_ptr<WalkableArea> area;
  dtPathCorridor corridor;
  std::optional<Vec3> seenAt;  // where its object was when it last looked
  std::optional<Vec3> routedTo;
  Footing footing;
  float nextRouteTime = 0;
  int revision = 0;  // of the area, as of its last look
  bool onMesh = false;
  bool shown = false;  // its object has been brought to its place
};

}  // namespace engine::navigation
