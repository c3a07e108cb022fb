/*
 * Turns a list of waypoints into a curve that can be sampled by distance. Creation measures the
 * straight legs once into running totals; each sample then looks up its leg there and blends
 * position, overtaking room and speed limit across it. The points are copied at creation, so
 * moving a waypoint's object later does not move the curve.
 */
#include "driving/ai/ai_path.h"

namespace game {
namespace {

constexpr float kDirectionProbe = 0.1f;  // metres ahead

}  // namespace

AIPath::RoutePoint AIPath::GetRoutePoint(float distance) const {
  RoutePoint point;
  float unused = 0;
  point.Position = GetRoutePosition(distance, point.OvertakeZoneLeft, point.OvertakeZoneRight, point.SpeedLimit);
  point.Direction = Normalized(GetRoutePosition(distance + kDirectionProbe, unused, unused, unused) - point.Position);
  return point;
}

Vec3 AIPath::GetRoutePosition(float distance, float& left, float& right, float& speedLimit) const {
  if (!HasCurve()) return kZero;
  // A looped route starts over past its end, while an open one stays at its last point.
  distance = LoopedPath ? Wrap(distance, Length) : std::min(distance, Length);
  const int next = static_cast<int>(std::ranges::upper_bound(Distances, distance) - Distances.begin());
  const auto wrapped = [this](int index) { return (index + PointsCount) % PointsCount; };

  const int P0n = wrapped(LoopedPath ? next - 2 : std::max(next - 2, 0));
  const int P1n = wrapped(next - 1);
  const int P2n = wrapped(next);
  const int P3n = LoopedPath ? wrapped(next + 1) : std::min(next + 1, PointsCount - 1);
  const float I = InverseLerp(Distances[P1n], Distances[next % Count(Distances)], distance);

  const WaypointData& from = Waypoints[P1n];
  const WaypointData& to = Waypoints[P2n];
  left = Lerp(from.OvertakeZoneLeft, to.OvertakeZoneLeft, I);
  right = Lerp(from.OvertakeZoneRight, to.OvertakeZoneRight, I);
  speedLimit = Lerp(from.SpeedLimit, to.SpeedLimit, I);
  return CatmullRom(Points[P0n], Points[P1n], Points[P2n], Points[P3n], I);
}

Vec3 AIPath::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * (t * t) +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * (t * t * t));
}

void AIPath::WhenCreated() {
  // Destroyed paths go first, so that a new one can take over as FirstPath when no other is left.
  DropDestroyed(*AIPaths);
  if (AIPaths->empty()) *FirstPath = *this;
  AIPaths->push_back(*this);

  PointsCount = Count(Waypoints);
  if (PointsCount > 1) Measure();
  for (WaypointData& waypoint : Waypoints) waypoint.SpeedLimit = Clamp(waypoint.SpeedLimit, 0.f, MaxSpeedLimit);
}

void AIPath::Measure() {
  for (const WaypointData& waypoint : Waypoints) Points.push_back(waypoint.position());
  if (LoopedPath) Points.push_back(Points.front());
  Distances = {0};
  for (int i = 1; i < Count(Points); ++i) Distances.push_back(Distances.back() + Distance(Points[i - 1], Points[i]));
  Length = Distances.back();
}

}  // namespace game
