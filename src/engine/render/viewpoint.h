#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace engine {

// The part of space that a projection shows.
class Frustum {
 public:
  // `projection` takes positions relative to `origin` into clip space.
  Frustum(const Mat4& projection, Vec3 origin);

  // May say yes to a box that only comes near a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes;  // facing inwards
  Vec3 origin;
};

// A perspective view. It projects positions relative to the eye, which stay precise far from the world's origin.
struct Viewpoint {
  Pose eye;
  Vec2 spread{1, 1};  // half the width and height of what it sees one metre ahead
  float nearClip = 0.1f;
  float farClip = 1000;
  Vec2 shift{};  // where the middle of the picture is, one metre ahead

  Vec3 Forward() const { return eye.rotation * kForward; }
  Mat4 Projection() const;
  Frustum Volume() const { return {Projection(), eye.position}; }
};

}  // namespace engine
