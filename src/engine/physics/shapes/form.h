#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/physics/shapes/cooked_mesh.h"

namespace engine {
struct TerrainData;
}

namespace engine::physics {

enum class Kind : uint8_t { Nothing, Box, Sphere, Capsule, Hull, Mesh, Terrain };

// A collider's geometry in its own axes, with its object's scale baked in.
struct Form {
  Kind kind = Kind::Nothing;
  int axis = 1;          // of a capsule
  float radius = 0;      // of a sphere or a capsule
  float halfLength = 0;  // from a capsule's middle to the centre of a cap
  Vec3 scale = kOne;     // of a mesh or its hull
  Bounds bounds;
  std::shared_ptr<CookedMesh> mesh;
  const TerrainData* terrain = nullptr;

  float Volume() const;
  // About the middle of its bounds, for one kilogram.
  Vec3 UnitInertia() const;
  // Of a ball that fits inside, or nearly.
  float InnerRadius() const;
};

// A collider's geometry as it was authored.
struct Outline {
  Kind kind = Kind::Nothing;
  Vec3 center;
  Vec3 size = kOne;
  float radius = 0, height = 0;
  int axis = 1;
  Asset<Mesh> mesh;
  Asset<TerrainData> terrain;

  // `solid` turns a mesh into its hull.
  Form Scaled(Vec3 scale, bool solid) const;
};

}  // namespace engine::physics
