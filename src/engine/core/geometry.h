#pragma once

#include "engine/core/math.h"

namespace engine {

struct Pose {
  Vec3 position{};
  Quat rotation{};
};

struct Ray {
  Vec3 origin{};
  Vec3 direction = kForward;  // queries normalise it

  Vec3 At(float distance) const { return origin + Normalized(direction) * distance; }
};

// A box aligned with the axes.
struct Bounds {
  Vec3 center{};
  Vec3 extents{};  // half the size

  static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.f; }
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  void Include(Vec3 point);
  void Include(const Bounds& other);
  // The smallest such box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

// A rectangle with Y pointing up.
struct Rect {
  Vec2 min{};
  Vec2 size{};

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 point) const;
  Rect Intersection(const Rect& other) const;
};

}  // namespace engine
