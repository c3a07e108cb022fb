/*
 * Measures the gap between two convex solids, sweeps one towards the other and finds where a ray
 * enters one. The sums run on bare cores and take the radii off afterwards, so a ball is just a
 * point with a radius. GapBetween looks for the nearest points of the cores and turns to WayOut
 * when the cores themselves meet, since two equal points give no direction. Sweep asks GapBetween
 * again after each advance. Pierce solves segments, boxes and triangles by formula and leaves
 * clouds to Sweep. Path directions need unit length, or the distances would not be metres.
 */
#include "engine/physics/shapes/convex.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::physics {
namespace {

constexpr int kMaxIterations = 32;
constexpr btScalar kTouching = 1e-6;  // m
constexpr btScalar kNegligible = 1e-12;

using Core = Convex::Core;

// The nearest points of two cores.
struct Nearest {
  btVector3 onFirst, onSecond;
};

btScalar ClampToArm(btScalar share) { return std::clamp<btScalar>(share, -1, 1); }

// Places along an arm run from -1 to 1. The first is solved for endless lines, then each again
// with the other held. Parallel arms have no skew and start from the middle of `a`: with both arms
// (1, 0, 0) and centres 3 apart along x, alongA is 0, alongB becomes -1, then alongA 1, which
// leaves a gap of 1.
Nearest BetweenSegments(const Convex& a, const Convex& b) {
  const btVector3 &armA = a.arms[0], &armB = b.arms[0];
  const btVector3 apart = b.center - a.center;
  const btScalar aa = armA.length2(), bb = armB.length2(), ab = armA.dot(armB);
  const btScalar skew = aa * bb - ab * ab;
  btScalar alongA = skew > kNegligible ? ClampToArm((apart.dot(armA) * bb - apart.dot(armB) * ab) / skew) : 0;
  const btScalar alongB = bb > kNegligible ? ClampToArm((alongA * ab - apart.dot(armB)) / bb) : 0;
  alongA = aa > kNegligible ? ClampToArm((alongB * ab + apart.dot(armA)) / aa) : 0;
  return {a.center + armA * alongA, b.center + armB * alongB};
}

// A box's arms stand at right angles, so each share can be found alone. A point 3 along an arm of
// 2 gives 3 * 2 / 4 = 1.5, clamped to 1, the face.
btVector3 NearestInBox(const btVector3& point, const Convex& box) {
  btVector3 nearest = box.center;
  for (const btVector3& arm : box.arms) nearest += arm * ClampToArm((point - box.center).dot(arm) / arm.length2());
  return nearest;
}

// Gilbert, Johnson and Keerthi's descent. Both points are the same when the cores meet.
Nearest BetweenAny(const Convex& a, const Convex& b) {
  constexpr btScalar kConverged = 1e-10;
  btVoronoiSimplexSolver simplex;
  simplex.reset();
  Nearest nearest{a.center, b.center};
  btVector3 apart = UnitOr(a.center - b.center, {0, 1, 0});
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    // `apart` runs from `b` to `a`, so these are the points of each that lie farthest towards the
    // other.
    const btVector3 onA = a.Support(-apart), onB = b.Support(apart), corner = onA - onB;
    const bool noCloser = apart.length2() - apart.dot(corner) <= kConverged * apart.length2();
    // The first `apart` is only a guessed direction, not yet a distance, so it cannot end the
    // search.
    if (iteration > 0 && (noCloser || simplex.inSimplex(corner))) break;
    simplex.addVertex(corner, onA, onB);
    if (!simplex.closest(apart)) break;
    // Four corners that survive the reduction enclose the origin, which means that the cores share
    // a point.
    if (apart.length2() < kTouching * kTouching || simplex.fullSimplex()) return {onA, onA};
    simplex.compute_points(nearest.onFirst, nearest.onSecond);
  }
  return nearest;
}

Nearest BetweenCores(const Convex& a, const Convex& b) {
  if (a.core == Core::Segment && b.core == Core::Segment) return BetweenSegments(a, b);
  // A zero arm is a ball. Overlap may swap its solids to get here, but GapBetween may not, as its
  // normal has to come out of `b`.
  if (a.core == Core::Segment && b.core == Core::Box && a.arms[0].isZero()) {
    return {a.center, NearestInBox(a.center, b)};
  }
  return BetweenAny(a, b);
}

// For cores that meet: the shortest way out among the world's axes and the faces of `b`.
Meeting WayOut(const Convex& a, const Convex& b) {
  Meeting best{-BT_LARGE_FLOAT, a.center, {0, 1, 0}};
  const auto consider = [&](const btVector3& axis) {
    for (const btScalar sign : {1, -1}) {
      const btVector3 normal = UnitOr(axis, {0, 1, 0}) * sign;
      // The gap between the outer surfaces along this axis. A ball of radius 0.5, centred 0.9
      // above the middle of a box of half height 1, gives 0.9 - 1 - 0.5 = -0.6 upwards, and the
      // point lands at 0.9 - (0.5 - 0.6) = 1, on the top face.
      const btScalar distance = (a.Support(-normal) - b.Support(normal)).dot(normal) - a.radius - b.radius;
      if (distance > best.distance) best = {distance, a.Support(-normal) - normal * (a.radius + distance), normal};
    }
  };
  for (const btVector3& axis : {btVector3(0, 1, 0), btVector3(1, 0, 0), btVector3(0, 0, 1)}) consider(axis);
  // A box yields its face normals and a triangle its own; products with a zero arm fall back to
  // up.
  for (int arm = 0; arm < 3; ++arm) consider(b.arms[arm].cross(b.arms[(arm + 1) % 3]));
  return best;
}

std::optional<Meeting> PierceSphere(const Path& ray, const btVector3& center, btScalar radius) {
  const btVector3 toCenter = center - ray.origin;
  const btScalar along = toCenter.dot(ray.direction);
  const btScalar halfChordSquared = radius * radius - (toCenter - ray.direction * along).length2();
  if (halfChordSquared < 0) return std::nullopt;
  // The nearer crossing, negative when the ray starts inside or past the ball. With radius 1 and
  // the centre 5 ahead and 0.6 aside, it is 5 - sqrt(1 - 0.36) = 4.2.
  const btScalar distance = along - std::sqrt(halfChordSquared);
  if (distance < 0 || distance > ray.length) return std::nullopt;
  return Meeting{distance, ray.At(distance), UnitOr(ray.At(distance) - center, -ray.direction)};
}

// Meets the endless cylinder first; beyond either end, the ball there decides.
std::optional<Meeting> PierceCapsule(const Path& ray, const Convex& capsule) {
  const btScalar halfLength = capsule.arms[0].length();
  if (halfLength < kTouching) return PierceSphere(ray, capsule.center, capsule.radius);
  const btVector3 axis = capsule.arms[0] / halfLength;
  const btVector3 offset = Flattened(ray.origin - capsule.center, axis), drift = Flattened(ray.direction, axis);
  const btScalar outside = offset.length2() - capsule.radius * capsule.radius;
  btScalar distance = 0;
  if (outside > 0) {
    const btScalar closing = -offset.dot(drift);
    const btScalar discriminant = closing * closing - drift.length2() * outside;
    if (closing <= 0 || discriminant < 0) return std::nullopt;
    // The nearer root, in a form that does not divide by the square of `drift`, which is tiny for
    // a ray almost along the axis. From 3 away, straight at a radius of 1: 8 / (3 + sqrt(9 - 8)) =
    // 2.
    distance = outside / (closing + std::sqrt(discriminant));
  }
  const btScalar height = (ray.At(distance) - capsule.center).dot(axis);
  if (std::abs(height) > halfLength) {
    return PierceSphere(ray, capsule.center + axis * std::copysign(halfLength, height), capsule.radius);
  }
  if (outside <= 0 || distance > ray.length) return std::nullopt;
  return Meeting{distance, ray.At(distance), UnitOr(offset + drift * distance, -ray.direction)};
}

std::optional<Meeting> PierceBox(const Path& ray, const Convex& box) {
  btScalar entry = -BT_LARGE_FLOAT, exit = ray.length;
  btVector3 face = -ray.direction;
  for (const btVector3& arm : box.arms) {
    // All three carry the arm's length as a factor, which cancels in the divisions below. From x =
    // -5 along x towards an arm of (2, 0, 0): reach 4, start -10, rate 2, so the ray enters at 3
    // and leaves at 7.
    const btScalar reach = arm.length2(), start = (ray.origin - box.center).dot(arm), rate = ray.direction.dot(arm);
    if (rate == 0) {
      if (std::abs(start) > reach) return std::nullopt;
      continue;
    }
    const btScalar side = rate > 0 ? -1 : 1;
    exit = std::min(exit, (-side * reach - start) / rate);
    if (const btScalar distance = (side * reach - start) / rate; distance > entry) {
      entry = distance;
      face = arm * side;
    }
  }
  if (entry < 0 || entry > exit) return std::nullopt;
  return Meeting{entry, ray.At(entry), face.normalized()};
}

std::optional<Meeting> PierceTriangle(const Path& ray, const Convex& triangle) {
  constexpr btScalar kSeam = 1e-7;  // neighbours overlap by this share, so that no ray slips between them
  const btVector3 &toB = triangle.arms[1], &toC = triangle.arms[2];
  const btVector3 normal = toB.cross(toC), fromCorner = ray.origin - triangle.center;
  const btScalar facing = -ray.direction.dot(normal);
  if (facing <= kNegligible) return std::nullopt;
  const btScalar distance = fromCorner.dot(normal) / facing;
  if (distance < 0 || distance > ray.length) return std::nullopt;
  // Gives the crossing as shares of the two edges. For corners (0, 0, 0), (1, 0, 0), (0, 1, 0) and
  // a ray down z from (0.25, 0.5, 1), they are 0.25 and 0.5.
  const btVector3 across = fromCorner.cross(ray.direction) / facing;
  const btScalar shareB = toC.dot(across), shareC = -toB.dot(across);
  if (shareB < -kSeam || shareC < -kSeam || shareB + shareC > 1 + kSeam) return std::nullopt;
  return Meeting{distance, ray.At(distance), normal.normalized()};
}

}  // namespace

btVector3 Convex::Support(const btVector3& direction) const {
  // For a cloud this takes the direction into the points' own space, so that only the winning
  // point has to be placed in the world. A cloud needs at least one point.
  const btVector3 along = direction.dot3(arms[0], arms[1], arms[2]);
  const auto outwards = [&](int arm) { return along[arm] < 0 ? -arms[arm] : arms[arm]; };
  switch (core) {
    case Core::Segment:
      return center + outwards(0);
    case Core::Box:
      return center + outwards(0) + outwards(1) + outwards(2);
    case Core::Triangle:
      return center + arms[along.maxAxis()];
    case Core::Cloud:
      break;
  }
  btScalar farthest;
  const btVector3& point = points[along.maxDot(points.data(), std::ssize(points), farthest)];
  return center + arms[0] * point.x() + arms[1] * point.y() + arms[2] * point.z();
}

Box Convex::Bounds() const {
  if (core == Core::Segment || core == Core::Box) {
    return Box::FromCE(center, arms[0].absolute() + arms[1].absolute() + arms[2].absolute() + Splat(radius));
  }
  btVector3 low = center, high = center;
  for (int axis = 0; axis < 3; ++axis) {
    const btVector3 direction = btMatrix3x3::getIdentity()[axis];
    low[axis] = Support(-direction)[axis] - radius;
    high[axis] = Support(direction)[axis] + radius;
  }
  return Box::FromMM(low, high);
}

bool Overlap(const Convex& a, const Convex& b) {
  const Nearest nearest = b.core < a.core ? BetweenCores(b, a) : BetweenCores(a, b);
  // The slack makes solids that merely touch count as overlapping.
  const btScalar reach = a.radius + b.radius + kTouching;
  return nearest.onFirst.distance2(nearest.onSecond) <= reach * reach;
}

Meeting GapBetween(const Convex& a, const Convex& b) {
  const Nearest nearest = BetweenCores(a, b);
  const btScalar apart = nearest.onFirst.distance(nearest.onSecond);
  if (apart < kTouching) return WayOut(a, b);
  const btVector3 normal = (nearest.onFirst - nearest.onSecond) / apart;
  return {apart - a.radius - b.radius, nearest.onSecond + normal * b.radius, normal};
}

// Advances to the plane between the two, again and again: being convex, they cannot meet before it.
std::optional<Meeting> Sweep(Convex mover, const Path& path, const Convex& target, Overlapped overlapped) {
  // What already touches may slide along without being stopped by rounding.
  const btScalar graze = overlapped == Overlapped::Block ? 1e-4 : 0;
  const btVector3 start = mover.center;
  btScalar travelled = 0;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    const Meeting gap = GapBetween(mover, target);
    if (iteration == 0 && gap.distance < 0 && overlapped == Overlapped::Skip) break;
    const btScalar closing = -path.direction.dot(gap.normal);
    // What is left of the path closes no more than the gap. A finite path that leads away or
    // sideways ends here too.
    if (closing * (path.length - travelled) <= std::max<btScalar>(gap.distance, 0) + graze) break;
    if (gap.distance <= kTouching) return Meeting{travelled, gap.point, gap.normal};
    // A path at 60 degrees to the normal closes 0.5 a metre, so a gap of 2 allows 4 metres.
    travelled += gap.distance / closing;
    mover.center = start + path.direction * travelled;
  }
  return std::nullopt;
}

std::optional<Meeting> Pierce(const Path& ray, const Convex& target) {
  constexpr btScalar kRayRadius = 1e-4;
  switch (target.core) {
    case Core::Segment:
      return PierceCapsule(ray, target);
    case Core::Box:
      return PierceBox(ray, target);
    case Core::Triangle:
      return PierceTriangle(ray, target);
    case Core::Cloud:
      break;
  }
  return Sweep(Convex::Sphere(ray.origin, kRayRadius), ray, target, Overlapped::Skip);
}

}  // namespace engine::physics
