/*
 * Derives a mesh's box and its smooth normals from the vertex positions, overwriting what was
 * stored.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
  // Starting from a real vertex keeps the origin out of the box; with no vertices it shrinks to a
  // point there.
  Vec3 min = vertices.empty() ? kZero : vertices.front().position;
  Vec3 max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  bounds = Bounds::Between(min, max);
}

void Mesh::RecalculateNormals() {
  std::vector<Vec3> sums(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = vertices[indices[i]].position;
    // The cross product is twice the triangle's area long, so large triangles pull a shared normal
    // harder.
    const Vec3 weightedByArea = Cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
    for (size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += weightedByArea;
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    // A vertex in no triangle, or only in degenerate ones, keeps its old normal instead of
    // dividing by zero.
    if (const float length = Length(sums[i]); length > 0) vertices[i].normal = sums[i] / length;
  }
}

}  // namespace engine
