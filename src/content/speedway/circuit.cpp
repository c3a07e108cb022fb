#include "content/speedway/circuit.h"

namespace content::speedway {
namespace {

constexpr float kWidestCorner = 75;  // metres of radius

// A cubic B-spline: it cuts inside its control points, and its curvature never jumps.
std::vector<Station> Smoothed(const std::vector<Vec2>& controls, bool closed) {
  const int count = Count(controls);
  const auto control = [&](int i) { return controls[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
  std::vector<Station> stations;
  for (int span = 0; span < (closed ? count : count - 1); ++span) {
    const Vec2 a = control(span - 1), b = control(span), c = control(span + 1), d = control(span + 2);
    const Vec2 linear = (c - a) / 2.f, square = (a + c) / 2.f - b, cube = (d - a) / 6.f + (b - c) / 2.f;
    const int steps = RoundToInt(Distance(b, c) / kStationSpacing);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Vec2 place = (a + 4.f * b + c) / 6.f + t * (linear + t * (square + t * cube));
      const Vec2 velocity = linear + t * (2.f * square + 3 * t * cube), bend = 2.f * square + 6 * t * cube;
      const Vec2 right = Normalized(Vec2(velocity.y, -velocity.x));
      stations.push_back({{place.x, 0, place.y}, {right.x, 0, right.y}, Dot(bend, right) / LengthSquared(velocity)});
    }
  }
  return stations;
}

float SquaredDistance(const Station& station, Vec2 place) {
  return Square(station.position.x - place.x) + Square(station.position.z - place.y);
}

}  // namespace

bool Station::IsInCorner() const { return std::abs(curvature) * kWidestCorner > 1; }

const std::vector<Station>& Circuit() {
  static const auto circuit =
      Smoothed({{-90, -75}, {-90, -30}, {-90, 15},  {-90, 60},   {-90, 108},  {-62, 144}, {-18, 142},
                {12, 112},  {8, 70},    {28, 38},   {65, 44},    {104, 26},   {116, -16}, {92, -54},
                {50, -56},  {20, -80},  {12, -122}, {-22, -150}, {-62, -148}, {-90, -116}},
               true);
  return circuit;
}

const std::vector<Station>& RallyStage() {
  static const auto stage = Smoothed({{-48, 108},
                                      {-28, 78},
                                      {-22, 42},
                                      {-6, 6},
                                      {28, -4},
                                      {60, 14},
                                      {88, -6},
                                      {66, -30},
                                      {28, -26},
                                      {-4, -42},
                                      {-12, -70}},
                                     false);
  return stage;
}

const Station& Nearest(const std::vector<Station>& road, Vec2 place) {
  const Station* nearest = &road.front();
  float least = kInfinity;
  for (const Station& station : road) {
    const float distance = SquaredDistance(station, place);
    if (distance >= least) continue;
    least = distance;
    nearest = &station;
  }
  return *nearest;
}

float DistanceTo(const std::vector<Station>& road, Vec2 place) {
  return std::sqrt(SquaredDistance(Nearest(road, place), place));
}

}  // namespace content::speedway
