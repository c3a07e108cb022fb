/*
 * Makes the basic shapes and fittings that guns are put together from, each painted and placed in
 * weapon space with Z pointing forward. Slab, Barrel, Tube and Plate are the raw shapes, and the
 * sights, grip and laser are assembled from them. InsetCorner serves Plate alone, for its chamfer.
 */
#include "content/player/guns/gun_parts.h"

namespace content::gun {

using namespace palette;

namespace {

// That corner of a polygon, with both of its edges moved inwards by `distance`.
Vec2 InsetCorner(const std::vector<Vec2>& polygon, int index, float distance) {
  const int count = Count(polygon);
  // Wraps round at both ends, so index - 1 works for the first corner and index + 1 for the last.
  const auto corner = [&](int at) { return polygon[(at + count) % count]; };
  float area = 0;
  // The sign of the area tells which way the outline runs, so either direction is accepted.
  for (int at = 0; at < count; ++at) area += corner(at).x * corner(at + 1).y - corner(at + 1).x * corner(at).y;
  const auto inwards = [&](Vec2 edge) { return Normalized(Vec2{-edge.y, edge.x}) * Sign(area); };
  const Vec2 before = inwards(corner(index) - corner(index - 1)), after = inwards(corner(index + 1) - corner(index));
  // Moves both edges by the same distance whatever the angle. At a right angle the dot product is
  // 0 and the corner moves by `distance` along each normal. On a straight run it is 1, and half of
  // two equal normals is again one `distance`.
  return corner(index) + (before + after) * Ratio(distance, 1 + Dot(before, after));
}

}  // namespace

Model Slab(float width, Vec2 heights, Vec2 depths, Color color, float bevel) {
  const Vec3 low{-width / 2, heights[0], depths[0]}, high{width / 2, heights[1], depths[1]};
  return Box(high - low, bevel).At((low + high) / 2.f).Painted(color);
}

Model Barrel(float radius, float height, Vec2 depths, Color color) {
  return Rod({0, height, depths[0]}, {0, height, depths[1]}, radius, 12).Painted(color);
}

Model Tube(Vec2 radii, float wall, float height, Vec2 depths, Color color) {
  const Vec2 rear{radii[0], depths[0]}, front{radii[1], depths[1]}, inwards{wall, 0};
  const Model outside = Lathe({rear - inwards, rear, front, front - inwards}, 28).Painted(color);
  // Runs from front to rear, against the outside, so that its faces look inwards and the bore can
  // be seen.
  const Model inside = Lathe({front - inwards, rear - inwards}, 28).Painted(kInk);
  return (outside + inside).Turned({90, 0, 0}).At(kUp * height);
}

Model Plate(const std::vector<Vec2>& outline, float width, Color color) {
  // A width of 0.02 gives a chamfer of 0.005 and a core of 0.01. From 0.036 upwards the chamfer
  // stays at 0.009.
  const float chamfer = std::min(width / 4, 0.009f), core = width - 2 * chamfer;
  const auto drawInOuterFace = [&](Vec3 point) {
    if (point.x < 0) return point;
    // Finds the corner by its exact coordinates, so an outline may not repeat a point, and the
    // warp has to come before the cheek is moved.
    const Vec2 corner = InsetCorner(outline, IndexOf(outline, Vec2{point.z, point.y}), chamfer);
    return Vec3{point.x, corner.y, corner.x};
  };
  const Model cheek = Extrusion(outline, chamfer).Warped(drawInOuterFace).Faceted().At(kRight * (core + chamfer) / 2.f);
  return (Extrusion(outline, core) + cheek.Mirrored()).Painted(color);
}

Model Vents(int count, float width, Vec3 first, float spacing, Vec2 size, Color color) {
  // One millimetre proud on each side, or the marks would lie in the same plane as the surface and
  // flicker.
  return Box({width + 0.002f, size.y, size.x}, 0).At(first).Repeated(count, kForward * spacing).Painted(color);
}

Model Stud(float width, float height, float depth, Color color) {
  const float reach = width / 2 + 0.002f;
  return Rod({-reach, height, depth}, {reach, height, depth}, 0.0048f, 8).Painted(color);
}

Model PistolGrip(Color color) {
  return {Box({0.034f, 0.118f, 0.05f}, 0.011f).Turned({10, 0, 0}).At({0, -0.006f, 0}).Painted(color),
          Slab(0.012f, {0.008f, 0.014f}, {0.02f, 0.082f}, kCharcoal, 0.002f),
          Slab(0.012f, {0.008f, 0.05f}, {0.076f, 0.083f}, kCharcoal, 0.002f),
          Box({0.007f, 0.028f, 0.007f}, 0).Turned({-18, 0, 0}).At({0, 0.034f, 0.056f}).Painted(kSilver)};
}

Model RearSight(float base, float sightLine, float depth) {
  const Vec2 depths{depth - 0.005f, depth + 0.005f};
  const Model ear = Slab(0.007f, {base, sightLine}, depths, kCharcoal, 0.001f);
  const Model dot = Ball(0.0017f, 6).At({0, sightLine - 0.0035f, depths[0]}).Painted(kMint);
  // The ears are 0.007 wide and centred at 0.009, which leaves a notch 0.011 wide. Its floor is
  // 0.008 below the sight line.
  return {Slab(0.026f, {base - 0.002f, sightLine - 0.008f}, depths, kCharcoal, 0.001f),
          (ear + dot).At(kRight * 0.009f).Mirrored()};
}

Model FrontSight(float base, float sightLine, float depth) {
  const Vec2 depths{depth - 0.006f, depth + 0.006f};
  // The tip overlaps the post by 0.001 and is slightly wider, so it covers the joint.
  return {Slab(0.005f, {base - 0.002f, sightLine - 0.004f}, depths, kCharcoal, 0),
          Slab(0.0055f, {sightLine - 0.005f, sightLine}, depths, kTangerine, 0.001f)};
}

Model LaserModule() {
  return {Slab(0.024f, {-0.011f, 0.013f}, {-0.052f, -0.002f}, kSlate, 0.005f),
          Barrel(0.0065f, 0, {-0.01f, 0.002f}, kCherry), Stud(0.024f, 0.001f, -0.038f, kCherry)};
}

}  // namespace content::gun
