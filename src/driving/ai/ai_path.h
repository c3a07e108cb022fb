#pragma once

#include "driving/ai/ai_config.h"

namespace game {

// A route for AI drivers: a smooth curve through waypoints, each with room to overtake and a speed limit. A place on
// it is named by its distance from the start, measured along the straight lines between the waypoints.
class AIPath : public Component {
 public:
  struct WaypointData {
    Ref<SceneObject> Point;      // the origin when empty
    float OvertakeZoneLeft = 0;  // metres
    float OvertakeZoneRight = 0;
    float SpeedLimit = 0;  // m/s

    Vec3 position() const { return Point ? Point->Position() : kZero; }
    Vec3 localPosition() const { return Point ? Point->LocalPosition() : kZero; }
  };
  struct RoutePoint {
    Vec3 Position{};
    Vec3 Direction{};  // zero at the end of an open route
    float OvertakeZoneLeft = 0;
    float OvertakeZoneRight = 0;
    float SpeedLimit = 0;
  };

  bool LoopedPath = true;
  float MaxSpeedLimit = 150;
  Asset<Drosk::GameBalance::BaseAIConfigAsset> AIConfigAsset;  // for drivers that have none of their own
  std::vector<WaypointData> Waypoints;

  float Length = 0;  // measured at creation

  // The route of drivers that name none: the one that was created while there was no other.
  static inline RunLocal<Ref<AIPath>> FirstPath;

  // It takes two waypoints.
  bool HasCurve() const { return !Points.empty(); }
  RoutePoint GetRoutePoint(float distance) const;
  Vec3 GetRoutePosition(float distance, float& left, float& right, float& speedLimit) const;
  Ref<SceneObject> GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point; }
  static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

 protected:
  void WhenCreated() override;

 private:
  void Measure();

  static inline RunLocal<Refs<AIPath>> AIPaths;

  int PointsCount = 0;
  // A looped route repeats its first waypoint at the end of both.
  std::vector<Vec3> Points;
  std::vector<float> Distances;
};

}  // namespace game
