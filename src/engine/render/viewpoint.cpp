/*
 * Builds a projection relative to the eye and tests boxes against the six planes taken from it.
 */
#include "engine/render/viewpoint.h"

namespace engine {

Frustum::Frustum(const Mat4& projection, Vec3 origin) : origin(origin) {
  const Mat4 rows = glm::transpose(projection);
  for (int axis = 0; axis < 3; ++axis) {
    // A visible point has -w <= x <= w in clip space, so row w plus or minus an axis row gives two
    // inward planes.
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec3 center = bounds.center - origin;
  return std::ranges::all_of(planes, [&](Vec4 plane) {
    const Vec3 normal(plane);
    // Tests the box's corner furthest along the normal; only the sign counts, so the planes need
    // no normalizing.
    return Dot(normal, center) + plane.w + Dot(glm::abs(normal), bounds.extents) >= 0;
  });
}

Mat4 Viewpoint::Projection() const {
  const float depth = farClip - nearClip;
  Mat4 lens(0);
  lens[0][0] = 1 / spread.x;
  lens[1][1] = 1 / spread.y;
  lens[2] = {-shift / spread, (farClip + nearClip) / depth, 1};
  // Depth runs from -1 at nearClip to 1 at farClip once divided by w, the distance ahead.
  lens[3][2] = -2 * farClip * nearClip / depth;
  return lens * glm::mat4_cast(Inverse(eye.rotation));
}

}  // namespace engine
