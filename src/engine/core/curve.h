#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

// A function of one number, given by keys. It holds its end values outside them, and is 0 without any.
class Curve {
 public:
  struct Point {
    float time, value;
  };
  struct Key {
    float time, value, slopeIn = 0, slopeOut = 0;
  };

  Curve() = default;
  // Straight lines through the points: `Curve{{0, 1}, {0.5f, 1}, {1, 0}}`.
  Curve(std::initializer_list<Point> points) : Curve(Straight(points)) {}

  static Curve Constant(float value) { return {{0, value}, {1, value}}; }
  static Curve Straight(std::span<const Point> points);
  // Rounded through the points without overshooting them, and level at both ends.
  static Curve Smooth(std::vector<Point> points);
  static Curve FromKeys(std::vector<Key> keys);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }
  bool IsEmpty() const { return keys.empty(); }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  std::vector<Key> keys;  // in order of time
};

}  // namespace engine
