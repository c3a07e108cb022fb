/*
 * Turns colliders into lists of world-space triangles. GatherScenery picks the colliders, and
 * PieceOf runs one through a fresh Gatherer, whose Add chooses the shape. Boxes become prisms,
 * meshes and terrain give their own triangles, and other colliders become eight-sided prisms
 * around their world bounds. Every path ends in AddTriangle, which applies the matrix that Add
 * must have set beforehand.
 */
#include "engine/navigation/scenery.h"

#include "engine/physics/body.h"
#include "engine/physics/terrain.h"
#include "engine/scene/find.h"

namespace engine::navigation {
namespace {

// Clockwise from above.
constexpr Vec2 kSquare[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
// 0.41 is about tan(22.5 degrees), which makes the eight sides nearly equal and lets four of them
// touch the sides of the bounds.
constexpr Vec2 kOctagon[] = {{-0.41f, -1}, {-1, -0.41f}, {-1, 0.41f}, {-0.41f, 1},
                             {0.41f, 1},   {1, 0.41f},   {1, -0.41f}, {0.41f, -1}};

class Gatherer {
 public:
  std::vector<Triangle> triangles;
  float inset = 0;  // m, by which boxes and round shapes shrink sideways

  void Add(const Collider& collider) {
    toWorld = collider.Object().LocalToWorld();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
      AddPrism(kSquare, {box->Center(), box->Size() / 2.f});
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
      if (mesh->SharedMesh()) AddMesh(*mesh->SharedMesh());
    } else if (const auto* terrain = dynamic_cast<const Terrain*>(&collider)) {
      AddTerrain(terrain->Data());
    } else {
      // World bounds are already in the world, so the collider's own matrix would move them a
      // second time.
      toWorld = Mat4(1);
      AddPrism(kOctagon, collider.WorldBounds());
    }
  }

 private:
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    triangles.push_back({toWorld * Vec4(a, 1), toWorld * Vec4(b, 1), toWorld * Vec4(c, 1)});
  }

  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

  void AddPrism(std::span<const Vec2> outline, const Bounds& box) {
    constexpr float kThinnest = 0.01f;  // m
    // Extents are half sizes. With an inset of 0.5, a half width of 0.3 becomes 0.01 and not -0.2,
    // which would turn the outline inside out.
    const Vec3 extents{std::max(box.extents.x - inset, kThinnest), box.extents.y,
                       std::max(box.extents.z - inset, kThinnest)};
    const auto corner = [&](size_t index, float level) {
      const Vec2 point = outline[index % outline.size()];
      return box.center + extents * Vec3{point.x, level, point.y};
    };
    for (size_t i = 0; i < outline.size(); ++i)
      AddQuad(corner(i, -1), corner(i + 1, -1), corner(i + 1, 1), corner(i, 1));
    // Both caps are fans around corner 0: two triangles for the square, six for the octagon. The
    // lower one runs the other way round so that it faces down.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
      AddTriangle(corner(0, 1), corner(i, 1), corner(i + 1, 1));
      AddTriangle(corner(0, -1), corner(i + 1, -1), corner(i, -1));
    }
  }

  void AddMesh(const Mesh& mesh) {
    const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[index]].position; };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) AddTriangle(corner(i), corner(i + 1), corner(i + 2));
  }

  void AddTerrain(const TerrainData& terrain) {
    // There is one gap fewer than samples: 5 samples over 100 m lie 25 m apart. The inner max
    // avoids a division by zero for a single sample, which yields no quads.
    const Vec2 spacing = terrain.size / float(std::max(terrain.resolution - 1, 1));
    const auto sample = [&](int x, int z) {
      return Vec3{x * spacing.x, terrain.heights[z * terrain.resolution + x], z * spacing.y};
    };
    for (int z = 0; z + 1 < terrain.resolution; ++z) {
      for (int x = 0; x + 1 < terrain.resolution; ++x) {
        AddQuad(sample(x, z), sample(x, z + 1), sample(x + 1, z + 1), sample(x + 1, z));
      }
    }
  }

  Mat4 toWorld{1};
};

}  // namespace

Piece PieceOf(Collider& collider, float inset) {
  Gatherer gatherer;
  gatherer.inset = inset;
  gatherer.Add(collider);
  return {collider, collider.WorldBounds(), std::move(gatherer.triangles)};
}

std::vector<Piece> GatherScenery(const Bounds& area, LayerMask layers) {
  std::vector<Piece> pieces;
  for (Collider& collider : Alive(FindAll<Collider>())) {
    const bool fixedAndSolid = collider.IsEnabled() && !collider.IsTrigger() && !collider.AttachedBody();
    if (fixedAndSolid && layers.Has(collider.Object().Layer()) && area.Intersects(collider.WorldBounds())) {
      pieces.push_back(PieceOf(collider));
    }
  }
  return pieces;
}

}  // namespace engine::navigation
