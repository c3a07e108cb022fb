#pragma once

#include <optional>
#include <span>

#include "engine/physics/shapes/precise.h"

namespace engine::physics {

// A convex solid in the world: a core, and everything within `radius` of it.
struct Convex {
  enum class Core { Segment, Box, Triangle, Cloud };

  Core core;
  btVector3 center;
  // From the centre: a segment's end, a box's three faces, a triangle's corners, or the basis of a cloud's points.
  btVector3 arms[3];
  std::span<const btVector3> points;
  btScalar radius = 0;

  static Convex Sphere(const btVector3& center, btScalar radius) { return Capsule(center, Splat(0), radius); }
  static Convex Capsule(const btVector3& center, const btVector3& arm, btScalar radius) {
    return {Core::Segment, center, {arm, Splat(0), Splat(0)}, {}, radius};
  }
  static Convex Triangle(const btVector3& a, const btVector3& b, const btVector3& c) {
    return {Core::Triangle, a, {Splat(0), b - a, c - a}};
  }

  // The core's farthest point in a direction.
  btVector3 Support(const btVector3& direction) const;
  Box Bounds() const;
};

// How two solids lie to each other, or where a moving one meets another.
struct Meeting {
  btScalar distance;  // between them, negative when they overlap; or travelled
  btVector3 point;    // on the second
  btVector3 normal;   // out of the second
};

// What a sweep makes of something that it already overlaps.
enum class Overlapped { Skip, Block };

bool Overlap(const Convex& a, const Convex& b);
Meeting GapBetween(const Convex& a, const Convex& b);
// `mover` starts where it is; only the path's direction and length count.
std::optional<Meeting> Sweep(Convex mover, const Path& path, const Convex& target, Overlapped overlapped);
// Misses a solid that it starts inside, and the back of a triangle.
std::optional<Meeting> Pierce(const Path& ray, const Convex& target);

}  // namespace engine::physics
