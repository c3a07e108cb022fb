/*
 * Prepares a mesh for collision once and shares the result among all who use that mesh. Of looks
 * it up in a cache that lives as long as the program. The bounds are worked out at once, the hull
 * and the triangle tree on first use. Bullet reads the triangles straight from the mesh's own
 * buffers, so CookedMesh holds on to the mesh, and those buffers must not move while a tree
 * exists.
 */
#include "engine/physics/shapes/cooked_mesh.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <unordered_map>

#include "engine/core/lists.h"

namespace engine::physics {
namespace {

constexpr int kMaxHullCorners = 64;

// The corners that lie farthest out along directions spread evenly over a sphere, stretched to the mesh's proportions.
std::vector<btVector3> Outermost(std::span<const btVector3> corners, const btVector3& size) {
  constexpr btScalar kGoldenAngle = 2.399963;
  std::vector<btVector3> kept;
  for (int i = 0; i < kMaxHullCorners; ++i) {
    const btScalar y = 1 - 2.0 * i / (kMaxHullCorners - 1), ring = std::sqrt(1 - y * y);
    const btVector3 direction(ring * std::cos(i * kGoldenAngle), y, ring * std::sin(i * kGoldenAngle));
    btScalar farthest;
    // Dividing by the size spreads the picks as if the mesh were as wide as it is high and deep. A
    // corner that wins several directions is kept once.
    AddUnique(kept,
              corners[(direction / (size + Splat(kTinyLength))).maxDot(corners.data(), Count(corners), farthest)]);
  }
  return kept;
}

btTriangleIndexVertexArray& Describe(const Mesh& mesh, btTriangleIndexVertexArray& array) {
  btIndexedMesh part;
  part.m_numTriangles = Count(mesh.indices) / 3;
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = Count(mesh.vertices);
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices.front().position);
  part.m_vertexStride = sizeof(Mesh::Vertex);
  part.m_vertexType = PHY_FLOAT;
  array.addIndexedMesh(part);
  return array;
}

}  // namespace

// The order of the members matters: `shape` keeps the addresses of `array` and later of `edges`,
// so both must be built before it and outlive it.
struct CookedMesh::Tree {
  btTriangleIndexVertexArray array;
  btTriangleInfoMap edges;
  btBvhTriangleMeshShape shape;

  explicit Tree(const Mesh& mesh) : shape(&Describe(mesh, array), /*useQuantizedAabbCompression=*/true) {}
};

std::shared_ptr<CookedMesh> CookedMesh::Of(const Asset<Mesh>& mesh) {
  static std::unordered_map<const Mesh*, std::shared_ptr<CookedMesh>> cache;
  if (!mesh || mesh->indices.size() < 3 || mesh->vertices.empty()) return nullptr;
  if (const auto found = cache.find(mesh.get()); found != cache.end()) return found->second;
  // Runs only on a miss, and drops the entries whose mesh is held by nothing but their own
  // CookedMesh. While an entry stays, its hold on the mesh keeps the key's address from being used
  // for another.
  std::erase_if(cache, [](const auto& entry) { return entry.second->mesh.use_count() == 1; });
  return cache[mesh.get()] = std::make_shared<CookedMesh>(mesh);
}

CookedMesh::CookedMesh(Asset<Mesh> source) : mesh(std::move(source)) {
  Vec3 low = mesh->vertices.front().position, high = low;
  for (const Mesh::Vertex& vertex : mesh->vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  bounds = Box::FromMM(Precise(low), Precise(high));
}

// Defined here because unique_ptr needs the whole of Tree to delete it.
CookedMesh::~CookedMesh() = default;

std::span<const btVector3> CookedMesh::Hull() {
  if (hull.empty()) {
    btConvexHullComputer computer;
    computer.compute(&mesh->vertices.front().position.x, sizeof(Mesh::Vertex), Count(mesh->vertices), 0, 0);
    // The computer rounds its corners to a grid; the mesh has the true ones.
    for (int corner = 0; corner < computer.original_vertex_index.size(); ++corner) {
      hull.push_back(Precise(mesh->vertices[computer.original_vertex_index[corner]].position));
    }
    // Convex::Support needs at least one point in a cloud.
    if (hull.empty()) hull.push_back(bounds.Center());
    if (Count(hull) > kMaxHullCorners) hull = Outermost(hull, bounds.Lengths());
  }
  return hull;
}

btBvhTriangleMeshShape& CookedMesh::Triangles() {
  if (!tree) tree = std::make_unique<Tree>(*mesh);
  return tree->shape;
}

btBvhTriangleMeshShape& CookedMesh::SmoothTriangles() {
  btBvhTriangleMeshShape& shape = Triangles();
  // This marks the one shared shape, so Triangles returns it with the edge map from then on.
  if (!shape.getTriangleInfoMap()) btGenerateInternalEdgeInfo(&shape, &tree->edges);
  return shape;
}

}  // namespace engine::physics
