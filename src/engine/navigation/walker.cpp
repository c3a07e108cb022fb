/*
 * Keeps one agent's place and route in a Detour corridor and moves its object to match. IsOnMesh
 * comes first, since it finds the area and the place that the other steps use. After that a route
 * is searched for when WantsRoute says so, WantedVelocity reads the next corner from it, Walk
 * moves the place within the corridor, and BringObjectAlong copies that place to the object.
 * seenAt ties the two together: an object that is not where it was last put has been moved by
 * something else.
 */
#include "engine/navigation/walker.h"

#include "engine/physics/physics.h"

namespace engine::navigation {
namespace {

constexpr Vec3 kPlacingReach{1.5f, 1, 1.5f};
constexpr float kDestinationJump = 4;  // a destination that has moved further is searched for at once
constexpr float kArrivalDistance = 0.05f;
constexpr float kFacingSpeed = 0.5f;     // m/s; any slower and it keeps facing the way it did
constexpr float kFootingSpacing = 0.3f;  // metres walked between rays
constexpr float kFootingReach = 0.7f;    // how far above or below the mesh the ground may be
constexpr float kFootingNormalY = 0.5f;
constexpr float kClimbSpeed = 8;  // m/s, so that it glides over steps

Vec2 Level(Vec3 v) { return {v.x, v.z}; }
Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

Walker::Walker(NavigationAgent& agent) : agent(agent) { corridor.init(Route::kMaxLength); }

Spot Walker::Here() const { return {corridor.getFirstPoly(), ToVec3(corridor.getPos())}; }

bool Walker::IsOnMesh() {
  if (!agent.IsRunning()) return false;
  // After LeaveMesh seenAt is empty, which differs from every position, so an agent that runs
  // again finds its place afresh.
  if (area != WalkableArea::Current() || seenAt != agent.Position()) {
    FindPlace();
  } else if (area && revision != area->Revision()) {
    CheckPlace();
  }
  return onMesh;
}

void Walker::CheckPlace() {
  resting = false;
  if (!onMesh || !area->IsValid(corridor.getFirstPoly())) return FindPlace();
  revision = area->Revision();
  if (corridor.isValid(Route::kMaxLength, &area->query, &area->filter)) return;
  const Spot here = Here();
  // The ground underfoot survived but something further along did not. The corridor shrinks to the
  // polygon it stands on, and without routedTo the next WantsRoute asks for a new route at once.
  corridor.reset(here.polygon, &here.point.x);
  routedTo.reset();
}

void Walker::FindPlace() {
  area = WalkableArea::Current();
  if (area) revision = area->Revision();
  const std::optional<Spot> spot = area ? area->Nearest(agent.Position(), kPlacingReach) : std::nullopt;
  // Noted even when no spot was found, so that an agent off the mesh does not search again until
  // it is moved or the mesh changes.
  seenAt = agent.Position();
  onMesh = spot.has_value();
  shown = resting = false;
  routedTo.reset();
  footing = {};
  if (onMesh) {
    corridor.reset(spot->polygon, &spot->point.x);
  } else {
    velocity = {};
  }
}

void Walker::LeaveMesh() {
  onMesh = resting = false;
  velocity = {};
  seenAt.reset();
  destination.reset();
  status = PathStatus::Invalid;
}

bool Walker::WantsRoute() const {
  if (!destination) return false;
  // A destination that drifts 3 m waits for the next route time, while one that jumps 5 m is
  // searched for now.
  if (!routedTo || Distance(*routedTo, *destination) > kDestinationJump) return true;
  // A route that only went part of a long way, or that the crowd has pushed it off, is renewed as well.
  return clocks::Now() >= nextRouteTime && (routedTo != destination || DistanceToEnd() > kDestinationJump ||
                                            Distance(ToVec3(corridor.getTarget()), *destination) > kDestinationJump);
}

// Needs a destination and a place on the mesh.
void Walker::FindRoute() {
  routedTo = destination;
  nextRouteTime = clocks::Now() + kRouteInterval;
  const Spot here = Here();
  const std::optional<Spot> goal = area->Locate(*destination);
  if (!goal) {
    status = PathStatus::Invalid;
    // With its own place as the target, it comes to a stop instead of following the old route.
    corridor.reset(here.polygon, &here.point.x);
    return;
  }
  // The islands decide this and not the route, so a way too long for one search still counts as
  // Complete and is extended when WantsRoute renews it.
  status = area->AreConnected(here, *goal) ? PathStatus::Complete : PathStatus::Partial;
  const Route route = area->FindRoute(here, *goal);
  corridor.setCorridor(&route.end.x, route.polygons.data(), Count(route.polygons));
}

float Walker::DistanceToEnd() const { return Distance(Level(Here().point), Level(ToVec3(corridor.getTarget()))); }

// Measured along the corners to the end of the present route, which may lie short of the
// destination. Zero can also mean that there is no route yet, so it does not prove arrival by
// itself.
float Walker::RemainingDistance() const {
  if (!onMesh || !destination || !routedTo) return 0;
  const Route route{{corridor.getPath(), corridor.getPath() + corridor.getPathCount()}, ToVec3(corridor.getTarget())};
  const std::vector<Vec3> corners = area->Corners(Here().point, route);
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

Vec2 Walker::WantedVelocity() {
  if (StandsBy()) return {};
  constexpr int kLookAhead = 3;
  Vec3 corners[kLookAhead];
  unsigned char flags[kLookAhead];
  dtPolyRef polygons[kLookAhead];
  if (corridor.findCorners(&corners[0].x, flags, polygons, kLookAhead, &area->query, &area->filter) == 0) return {};

  const Vec2 toCorner = Level(corners[0] - Here().point);
  if (!(flags[0] & DT_STRAIGHTPATH_END)) return Normalized(toCorner) * agent.speed;
  // Only the last corner is braked for. With an acceleration of 12, a speed of 3.5 m/s starts to
  // fall about 1 m before the stopping point, and half a metre before it about 2.4 m/s is left.
  const float left = Length(toCorner) - agent.stoppingDistance;
  if (left <= kArrivalDistance) return {};
  // With half of its acceleration in hand, so that it never overshoots.
  return Normalized(toCorner) * std::min(agent.speed, std::sqrt(agent.acceleration * left));
}

void Walker::Walk(Vec2 chosenVelocity, float seconds) {
  velocity = MoveTowards(velocity, chosenVelocity, agent.acceleration * seconds);
  if (velocity != Vec2()) {
    const Vec3 ahead = Here().point + Vec3{velocity.x, 0, velocity.y} * seconds;
    corridor.movePosition(&ahead.x, &area->query, &area->filter);
  }
  // Also done while standing: a newly placed agent has no footing yet, and BringObjectAlong works
  // out its height from one.
  FeelForGround();
}

void Walker::BringObjectAlong(float seconds) {
  if (shown && velocity == Vec2()) return;
  const Spot here = Here();
  // The height of the footing's plane below the present place. With a normal of (-0.6, 0.8, 0),
  // walking 0.2 m along x raises the ground by 0.6 * 0.2 / 0.8 = 0.15 m. FeelForGround refuses
  // steep normals, which keeps the divisor well away from zero.
  const float ground =
      footing.point.y - Dot(Level(footing.normal), Level(here.point - footing.point)) / footing.normal.y;
  const float height = shown ? MoveTowards(seenAt->y, ground, (kClimbSpeed + agent.speed) * seconds) : ground;

  Quat rotation = agent.Rotation();
  // The first time, any pitch or roll is dropped so that it stands upright.
  if (agent.turnsObject && !shown) rotation = LookRotation(ProjectOnPlane(rotation * kForward, kUp));
  if (agent.turnsObject && Length(velocity) > kFacingSpeed) {
    rotation = RotateTowards(rotation, LookRotation({velocity.x, 0, velocity.y}), agent.turnSpeed * seconds);
  }
  agent.Object().SetPose({here.point.x, height, here.point.z}, rotation);
  // Read back from the object, so that IsOnMesh compares like with like and does not take this
  // move for someone else's.
  seenAt = agent.Position();
  shown = true;
  area->Remember(*seenAt, here);
}

// The mesh is only good to within a hand's breadth, which would show as floating or sunken feet.
void Walker::FeelForGround() {
  const Vec3 here = Here().point;
  if (Distance(Level(footing.point), Level(here)) <= kFootingSpacing) return;
  const std::optional<RayHit> ground =
      physics::CastRay({here + kUp * kFootingReach, kDown}, 2 * kFootingReach, {agent.standsOn, Triggers::Ignore});
  // Where the ray finds nothing or something too steep, the mesh itself serves as level ground.
  footing = ground && ground->normal.y > kFootingNormalY ? Footing{ground->point, ground->normal} : Footing{here};
}

}  // namespace engine::navigation
