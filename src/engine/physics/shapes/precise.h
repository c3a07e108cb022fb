#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include "engine/core/geometry.h"

// Inside the physics system, sums are done in Bullet's double-precision types.
namespace engine::physics {

// Aligned with the axes.
using Box = btDbvtVolume;

inline btVector3 Precise(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion Precise(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform Precise(const Pose& pose) { return btTransform(Precise(pose.rotation), Precise(pose.position)); }

inline Vec3 Rounded(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat Rounded(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

inline btVector3 Splat(btScalar value) { return {value, value, value}; }
inline btVector3 UnitOr(const btVector3& v, const btVector3& fallback) {
  const btScalar length = v.length();
  return length > 1e-9 ? v / length : fallback;
}
inline btVector3 Flattened(const btVector3& v, const btVector3& normal) { return v - normal * v.dot(normal); }

// The straight way of a ray, or of something that reaches `girth` to either side along each axis.
struct Path {
  btVector3 origin, direction;
  btScalar length;
  btVector3 girth;
  btVector3 inverse;

  Path(const btVector3& origin, const btVector3& direction, btScalar length, const btVector3& girth = Splat(0))
      : origin(origin), direction(direction), length(length), girth(girth) {
    for (int axis = 0; axis < 3; ++axis) inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
  }

  btVector3 At(btScalar distance) const { return origin + direction * distance; }

  // The stretch that touches the box; `from` is beyond `to` when there is none.
  struct Stretch {
    btScalar from, to;
  };
  Stretch Within(const Box& box) const {
    const btVector3 low = (box.Mins() - girth - origin) * inverse, high = (box.Maxs() + girth - origin) * inverse;
    Stretch stretch{0, length};
    for (int axis = 0; axis < 3; ++axis) {
      stretch.from = std::max(stretch.from, std::min(low[axis], high[axis]));
      stretch.to = std::min(stretch.to, std::max(low[axis], high[axis]));
    }
    return stretch;
  }
  bool Meets(const Box& box) const {
    const Stretch stretch = Within(box);
    return stretch.from <= stretch.to;
  }
};

}  // namespace engine::physics
