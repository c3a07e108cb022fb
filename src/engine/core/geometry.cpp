/*
 * Overlap, union and transformation of boxes and rectangles. A point is handled as a box without
 * size, and touching edges count as overlap.
 */
#include "engine/core/geometry.h"

namespace engine {

bool Bounds::Contains(Vec3 point) const { return Intersects({point, kZero}); }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

void Bounds::Include(Vec3 point) { Include(Bounds{point, kZero}); }

void Bounds::Include(const Bounds& other) {
  *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Absolute axes add up the reach of every corner: a quarter turn about Y swaps the X and Z
  // extents instead of making one negative.
  const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  return {Vec3(matrix * Vec4(center, 1)), reach * extents};
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 corner = glm::max(min, other.min);
  // Rectangles that do not meet give a size of 0, never a negative one.
  return {corner, glm::max(glm::min(Max(), other.Max()) - corner, Vec2(0))};
}

}  // namespace engine
