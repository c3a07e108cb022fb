/*
 * Builds the kit's basic solids as meshes. Round shapes describe half of their cross-section as a
 * list of stations, each a point with its normal, and Revolve sweeps that list about the Y axis;
 * Arc and Stations make such lists. Flat-sided shapes with a free outline go through Extrusion,
 * which fills two caps by Triangulate and joins them with a rim. Faces pass through AddTriangle,
 * which settles the winding from the vertex normals, so a shape has to get its normals right but
 * not the order of its corners.
 */
#include "content/kit/model.h"
#include "engine/core/random.h"

namespace content {
namespace {

// A regular octagon turns 45 degrees at each corner and keeps its edges, while a twelve-sided
// outline turns 30 and looks round.
constexpr float kCreaseAngle = 38;  // degrees; an outline that bends less is shaded as a curve
constexpr int kFewestSides = 3;
constexpr int kFewestRoundSides = 5;

// Winds the triangle to face the way of its normals, and leaves it out if it has no area.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Mesh::Vertex &first = mesh.vertices[a], &second = mesh.vertices[b], &third = mesh.vertices[c];
  const Vec3 area = Cross(second.position - first.position, third.position - first.position);
  // Whole quads collapse this way at the poles of a ball or at a bevel of zero, so callers needn't
  // treat those cases apart.
  if (area == kZero) return;
  if (Dot(area, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners go round it.
void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Each half is tested by itself, so a quad with one side shrunk to a point still gives its one
  // good triangle.
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

// A point of an outline. A crease is two in one place.
struct Station {
  Vec2 point, normal;
};

// Normals point to the right of the way that the outline runs.
std::vector<Station> Stations(std::vector<Vec2> outline) {
  // Repeated points must go first, because an edge of no length can't be normalized.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  const int edges = Count(outline) - 1;
  const bool closed = edges > 2 && outline.front() == outline.back();
  const auto normalOf = [&](int edge) {
    // A closed outline wraps round: with 4 edges, edge -1 is edge 3 and edge 4 is edge 0. An open
    // one repeats its end edge, so its ends never count as creases.
    edge = closed ? (edge + edges) % edges : Clamp(edge, 0, edges - 1);
    const Vec2 along = glm::normalize(outline[edge + 1] - outline[edge]);
    return Vec2(along.y, -along.x);
  };
  std::vector<Station> stations;
  // An empty outline or a single point has no edge to take a normal from, and gives no stations.
  for (int i = 0; edges > 0 && i <= edges; ++i) {
    const Vec2 before = normalOf(i - 1), after = normalOf(i);
    if (Angle(before, after) < kCreaseAngle) {
      stations.push_back({outline[i], Normalized(before + after)});
      continue;
    }
    // A closed outline has its first point again at the end, so a crease there is shared out: the
    // start gets the normal of the edge after it, the end that of the edge before. A closed square
    // thus gives 8 stations, two for each edge.
    if (i > 0) stations.push_back({outline[i], before});
    if (i < edges) stations.push_back({outline[i], after});
  }
  return stations;
}

// Stations along a circle, by degrees from +X towards +Y.
std::vector<Station> Arc(Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, so there are steps + 1 stations; steps must be at least 1, as it
  // divides.
  std::vector<Station> arc;
  for (int step = 0; step <= steps; ++step) {
    const float angle = Lerp(from, to, float(step) / steps) * kDegToRad;
    Vec2 normal(std::cos(angle), std::sin(angle));
    // The cosine of 90 degrees isn't quite 0 in floats. Without this the pole would be a tiny
    // ring, and its sliver triangles would escape the test for no area.
    if (std::abs(normal.x) < kTinyLength) normal.x = 0;
    arc.push_back({center + normal * radius, normal});
  }
  return arc;
}

// The profile's x is the distance from the axis and its y the height. Each station becomes a row
// of vertices, joined to the row before it.
Model Revolve(const std::vector<Station>& profile, int sides) {
  sides = std::max(sides, kFewestSides);
  Mesh mesh;
  for (int row = 0; row < Count(profile); ++row) {
    const auto [point, normal] = profile[row];
    // The last column lies on the first but has u = 0 instead of 1, so that a texture can meet
    // itself at the seam. The remainder makes both places exactly equal.
    for (int side = 0; side <= sides; ++side) {
      const float angle = 2 * kPi * (side % sides) / sides;
      const Vec3 outward(std::sin(angle), 0, std::cos(angle));
      mesh.vertices.push_back({.position = outward * point.x + kUp * point.y,
                               .normal = outward * normal.x + kUp * normal.y,
                               .uv = {1 - float(side) / sides, Ratio(row, Count(profile) - 1)}});
      // With 4 sides a row has 5 vertices: vertex 7 is in row 1, has vertex 2 below it, and closes
      // the quad 1, 2, 7, 6. In row 0 the subtraction wraps, but the result isn't used.
      const uint32_t here = mesh.vertices.size() - 1, below = here - (sides + 1);
      // Two rows in one place are a crease, with no band between them.
      if (row > 0 && side > 0 && point != profile[row - 1].point) AddQuad(mesh, below - 1, below, here, here - 1);
    }
  }
  const Model model(std::move(mesh));
  // Shared normals would shade a three- or four-sided shape as if it were round.
  return sides < kFewestRoundSides ? model.Faceted() : model;
}

// Positive when a, b, c turn anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Cuts an anticlockwise polygon into triangles by clipping its ears.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<int> left;
  for (int i = 0; i < Count(polygon); ++i) left.push_back(i);
  const auto cornerAt = [&](int i) {
    return std::array{left[(i + Count(left) - 1) % Count(left)], left[i], left[(i + 1) % Count(left)]};
  };
  // An ear doesn't turn clockwise and holds no other remaining point, not even on its border.
  // Points that coincide with its own corners are let through, so an outline may touch itself.
  const auto isEar = [&](std::array<int, 3> corner) {
    const Vec2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
    const auto intrudes = [&](int other) {
      const Vec2 p = polygon[other];
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    return Turn(a, b, c) >= 0 && std::ranges::none_of(left, intrudes);
  };
  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    // The search settles for the last corner if it finds no ear, so each pass removes one corner
    // and the loop ends whatever the outline. A polygon of n corners gives n - 2 triangles.
    int ear = 0;
    while (ear < Count(left) - 1 && !isEar(cornerAt(ear))) ++ear;
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

// Three rows, at the bottom, the equator and the top, with four sides leave 8 triangles once the
// empty halves at the poles are dropped.
Model Octahedron() { return Revolve(Arc({}, 1, -90, 90, 2), 4); }

}  // namespace

// Each corner has three vertices, one on each face that meets there. They keep their faces' normals, so that the
// bevels between them are shaded as if they were round.
Model Box(Vec3 size, float bevel) {
  constexpr float kLargestBevelShare = 0.6f;
  constexpr uint32_t kCorners = 8;
  const Vec3 half = glm::abs(size) / 2.f;
  // Some of each flat face always remains: a unit cube has a bevel of at most 0.3.
  bevel = Clamp(bevel, 0.f, std::min({half.x, half.y, half.z}) * kLargestBevelShare);

  Mesh mesh;
  for (uint32_t corner = 0; corner < kCorners; ++corner) {
    // The bits of the corner's number choose its side on X, Y and Z: corner 5, binary 101, is at
    // +X, -Y, +Z.
    const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    // On the X and Z faces u flips with the side, so a picture isn't mirrored on one of two
    // opposite faces.
    const Vec2 uvs[] = {{signs.z * signs.x, signs.y}, {signs.x, signs.z * signs.y}, {-signs.x * signs.z, signs.y}};
    for (int axis = 0; axis < 3; ++axis) {
      Mesh::Vertex vertex{.position = signs * (half - bevel), .normal = kZero, .uv = (uvs[axis] + 1.f) / 2.f};
      // The vertex is drawn in by the bevel on all axes, then pushed back out to the full size on
      // the axis of its face.
      vertex.position[axis] = signs[axis] * half[axis];
      vertex.normal[axis] = signs[axis];
      mesh.vertices.push_back(vertex);
    }
  }
  const auto at = [](uint32_t corner, int face) { return corner * 3 + face; };
  for (uint32_t corner = 0; corner < kCorners; ++corner) {
    AddTriangle(mesh, at(corner, 0), at(corner, 1), at(corner, 2));
    for (int axis = 0; axis < 3; ++axis) {
      const int second = (axis + 1) % 3, third = (axis + 2) % 3;
      const uint32_t along = 1 << axis, u = 1 << second, v = 1 << third;
      // Only the corner at the low end of both other axes builds the face, so each of the six is
      // made once. The test below does the same for the twelve edges.
      if (!(corner & (u | v))) {
        AddQuad(mesh, at(corner, axis), at(corner | u, axis), at(corner | u | v, axis), at(corner | v, axis));
      }
      if (!(corner & along)) {
        AddQuad(mesh, at(corner, second), at(corner | along, second), at(corner | along, third), at(corner, third));
      }
    }
  }
  return Model(std::move(mesh));
}

Model Ball(float radius, int sides) {
  // The number of steps is even, so one row lies on the equator, and they come out about as wide
  // as the sides: 12 sides give 6 steps of 30 degrees.
  return Revolve(Arc({}, radius, -90, 90, std::max(2, (sides + 3) / 4 * 2)), sides);
}

Model Capsule(float radius, float height, int sides) {
  // The height includes both caps. One below the diameter gives a plain ball, whose two equator
  // rows coincide and get no band.
  const float shoulder = std::max(0.f, height / 2 - radius);
  const int steps = std::max(2, (sides + 3) / 4);
  std::vector<Station> profile = Arc({0, -shoulder}, radius, -90, 0, steps);
  std::ranges::copy(Arc({0, shoulder}, radius, 0, 90, steps), std::back_inserter(profile));
  return Revolve(profile, sides);
}

Model Cylinder(float radius, float height, int sides) { return Cone(radius, height, radius, sides); }

Model Cone(float radius, float height, float topRadius, int sides) {
  const float top = std::abs(height) / 2;
  // This is at right angles to the wall: radius 1, top radius 0 and height 2 give (2, 1) before
  // scaling. Each rim point is listed twice, with the cap's normal and the wall's, so that the rim
  // stays sharp.
  const Vec2 slope = Normalized(Vec2(2 * top, radius - topRadius)), down(0, -1);
  return Revolve({{{0, -top}, down},
                  {{radius, -top}, down},
                  {{radius, -top}, slope},
                  {{topRadius, top}, slope},
                  {{topRadius, top}, -down},
                  {{0, top}, -down}},
                 sides);
}

// The radius runs to the middle of the tube and the thickness is the tube's own radius, so the
// ring reaches out to their sum.
Model Torus(float radius, float thickness, int sides) {
  constexpr int kTubeSides = 6;
  return Revolve(Arc({radius, 0}, thickness, -180, 180, kTubeSides), sides);
}

Model Wedge(Vec3 size) {
  // The outline is in Z and Y, so the slope rises towards +Z, where the upright face stands.
  const Vec2 half = Vec2(size.z, size.y) / 2.f;
  return Extrusion({-half, {half.x, -half.y}, half}, size.x);
}

Model Sheet(Vec2 size) {
  Mesh mesh;
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 place = (uv - 0.5f) * size;
    mesh.vertices.push_back({.position = {place.x, 0, place.y}, .uv = uv});
  }
  AddQuad(mesh, 0, 1, 2, 3);
  return Model(std::move(mesh));
}

Model Rod(Vec3 from, Vec3 to, float radius, int sides) {
  // The cylinder is centred on the origin, so it must be turned before it is moved to the
  // midpoint.
  return Cylinder(radius, Distance(from, to), sides).Rotated(FromToRotation(kUp, to - from)).At((from + to) / 2.f);
}

// The profile should run upwards, as its normals point to the right of its way; run downwards, it
// faces the axis.
Model Lathe(const std::vector<Vec2>& profile, int sides) { return Revolve(Stations(profile), sides); }

Model Spindle(const std::vector<Vec2>& profile, int sides) { return Lathe(profile, sides).Turned({90, 0, 0}); }

// The outline's x lies along Z, its y along Y, and the width along X. It may run either way round
// and may repeat its first point at the end.
Model Extrusion(const std::vector<Vec2>& outline, float width) {
  if (outline.size() < 3) return {};
  std::vector<Vec2> polygon = outline;
  if (polygon.front() == polygon.back()) polygon.pop_back();
  float area = 0;
  for (size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  // Triangulate needs an anticlockwise polygon, and only then do the normals from Stations point
  // outwards. The points (0, 0), (0, 1), (1, 1) sum to -1 and are reversed.
  if (area < 0) std::ranges::reverse(polygon);

  Mesh mesh;
  const auto addVertex = [&](float side, Vec2 point, Vec3 normal) {
    mesh.vertices.push_back(
        {.position = {side * std::abs(width) / 2, point.y, point.x}, .normal = normal, .uv = point});
  };
  const auto triangles = Triangulate(polygon);
  for (const float side : {-1.f, 1.f}) {
    const uint32_t first = mesh.vertices.size();
    for (const Vec2& point : polygon) addVertex(side, point, kRight * side);
    for (const auto [a, b, c] : triangles) AddTriangle(mesh, first + a, first + b, first + c);
  }
  // Closing the outline lets Stations smooth or crease the first corner like the others.
  polygon.push_back(polygon.front());
  const uint32_t firstOfRim = mesh.vertices.size();
  for (const auto& [point, normal] : Stations(polygon)) {
    const uint32_t here = mesh.vertices.size();
    for (const float side : {-1.f, 1.f}) addVertex(side, point, {0, normal.y, normal.x});
    // Each station adds a pair of vertices, joined to the pair before: at 10 the quad is 8, 9, 11,
    // 10. The two pairs of a crease coincide, so their quad has no area and is dropped.
    if (here > firstOfRim) AddQuad(mesh, here - 2, here - 1, here + 1, here);
  }
  return Model(std::move(mesh));
}

// A rough ball with some flat faces chipped off it.
Model Wing(const std::vector<Vec2>& outline, float thickness) {
  // The turn lays the outline flat, so that the thickness is upright.
  return Extrusion(outline, thickness).Turned({0, 0, -90});
}

Model Rock(float radius, int seed) {
  constexpr int kChips = 14;
  constexpr float kFacetSize = 0.75f;
  // Everything random comes from this one stream, chips first and the rotation last. Another draw,
  // or a new order, changes the rock that each seed gives.
  RandomStream random(seed);
  std::vector<std::pair<Vec3, float>> chips;
  for (int i = 0; i < kChips; ++i) {
    const Vec3 normal = random.OnSphere();
    chips.emplace_back(normal, random.Range(0.68f, 0.95f));
  }
  const auto chip = [&](Vec3 point) {
    point = Normalized(point) * 1.08f;
    // A point beyond a chip's plane is pulled back onto it: at depth 0.8, a point straight along
    // the normal goes from 1.08 to 0.8. All depths are below 1.08, so each chip can cut.
    for (const auto& [normal, depth] : chips) point -= normal * std::max(0.f, Dot(point, normal) - depth);
    return point * radius;
  };
  // The rotation comes before the warp, so the octahedron's regular grid lies differently under
  // the chips. Facets come last, once the points have their final places.
  return Octahedron().Subdivided(kFacetSize).Rotated(random.Rotation()).Warped(chip).Faceted();
}

}  // namespace content
