#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/shapes/precise.h"
#include "engine/render/mesh.h"

class btBvhTriangleMeshShape;

namespace engine::physics {

// What collision needs to know of a mesh, unscaled. Each part is worked out when first asked for, and all colliders
// of that mesh share it.
class CookedMesh {
 public:
  // Null when the mesh has no triangle.
  static std::shared_ptr<CookedMesh> Of(const Asset<Mesh>& mesh);

  explicit CookedMesh(Asset<Mesh> mesh);
  ~CookedMesh();

  const Box& Bounds() const { return bounds; }
  // The corners of its convex hull, thinned out if they are many.
  std::span<const btVector3> Hull();
  btBvhTriangleMeshShape& Triangles();
  // The same, knowing which edges lie between triangles, so that bodies slide over those.
  btBvhTriangleMeshShape& SmoothTriangles();

 private:
  struct Tree;

  Asset<Mesh> mesh;
  Box bounds;
  std::vector<btVector3> hull;
  std::unique_ptr<Tree> tree;
};

}  // namespace engine::physics
