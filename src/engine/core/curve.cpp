/*
 * Builds piecewise cubic curves from points or keys and evaluates them. The builders all end in
 * FromKeys, which puts the keys in the order of time that the search in Evaluate relies on.
 */
#include "engine/core/curve.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float Slope(const Curve::Point& from, const Curve::Point& to) {
  return Ratio(to.value - from.value, to.time - from.time);
}

}  // namespace

Curve Curve::Straight(std::span<const Point> points) {
  std::vector<Key> keys;
  keys.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    keys.push_back({points[i].time, points[i].value, i > 0 ? Slope(points[i - 1], points[i]) : 0,
                    i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0});
  }
  return FromKeys(std::move(keys));
}

Curve Curve::Smooth(std::vector<Point> points) {
  Curve curve = Straight(points);
  for (Key& key : curve.keys) {
    // The harmonic mean of the two slopes never overshoots, and a turning point is level.
    const float product = key.slopeIn * key.slopeOut;
    // Slopes 1 and 3 give 1.5. The end keys have one slope of 0, so their product is 0 and they
    // come out level.
    key.slopeIn = key.slopeOut = product > 0 ? 2 * product / (key.slopeIn + key.slopeOut) : 0;
  }
  return curve;
}

Curve Curve::FromKeys(std::vector<Key> keys) {
  // Stable, so keys that share a time keep their given order and can form a jump.
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) std::ranges::stable_sort(keys, {}, &Key::time);
  Curve curve;
  curve.keys = std::move(keys);
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time >= keys.back().time) return keys.back().value;
  // Negated so that a NaN time also ends here and not in the search.
  if (!(time > keys.front().time)) return keys.front().value;

  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key &from = next[-1], &to = *next;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to.value - from.value;
  // How far the end slopes depart from the straight line; with both equal to rise / span it is 0
  // and the result is linear.
  const float bulge = (from.slopeOut * span - rise) * (1 - t) - (to.slopeIn * span - rise) * t;
  return from.value + t * (rise + (1 - t) * bulge);
}

}  // namespace engine
