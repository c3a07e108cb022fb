/*
 * Shapes models by transforming copies of an indexed triangle mesh. Most operations copy the mesh
 * and edit its vertices; painting by triangle, faceting, subdividing and coarsening rebuild the
 * index list instead. Parts are joined by appending one mesh to another, on which mirroring, rows
 * and rings are built. At the end the mesh gets its bounds and becomes an asset, which can be kept
 * under a name so that it is built only once.
 */
#include "content/kit/model.h"

#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

namespace content {
namespace {

using Vertex = Mesh::Vertex;
using Triangle = std::array<Vertex, 3>;

// Unlike Normalized, it gives the smallest triangle's cross product a direction too.
Vec3 DirectionOf(Vec3 v) { return Length(v) > 0 ? v / Length(v) : kZero; }

// As long as twice the triangle's area.
Vec3 AreaVector(const Mesh& mesh, size_t firstIndex) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
  return Cross(corner(1) - corner(0), corner(2) - corner(0));
}

// Lets `change` edit each triangle's own copy of its corners, then shares those that are still alike.
Mesh WithEachTriangle(const Mesh& mesh, const std::function<void(Triangle&, Vec3 normal)>& change) {
  Mesh result;
  // Corners are shared only if all their bytes agree, so even 0 and -0 stay apart.
  std::unordered_map<std::string, uint32_t> indexOfBytes;
  // Written as `i + 2 <` so that an empty list does not underflow and an incomplete last triangle
  // is skipped.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Triangle triangle{mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                      mesh.vertices[mesh.indices[i + 2]]};
    change(triangle, DirectionOf(AreaVector(mesh, i)));
    for (const Vertex& vertex : triangle) {
      const std::string bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
      // The current vertex count is the index that a new corner will get, so the corner must be
      // appended before the next lookup.
      const auto [entry, isNew] = indexOfBytes.try_emplace(bytes, result.vertices.size());
      if (isNew) result.vertices.push_back(vertex);
      result.indices.push_back(entry->second);
    }
  }
  return result;
}

// Halves the longest edge until all are short. Neighbours halve a shared edge alike, so no crack opens.
class Subdivider {
 public:
  Mesh result;

  // Starting with all the old vertices keeps the old indices valid; the middles are added after
  // them.
  Subdivider(const Mesh& mesh, float maxEdge) : result{.vertices = mesh.vertices}, maxEdge(maxEdge) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      Split(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
    }
  }

 private:
  void Split(uint32_t a, uint32_t b, uint32_t c) {
    const float ab = Edge(a, b), bc = Edge(b, c), ca = Edge(c, a);
    // Turns the triangle until `ab` is its longest edge, which keeps its winding. Equal edges do
    // not turn it, or an equilateral triangle would turn forever.
    if (bc > ab || ca > ab) return Split(b, c, a);
    // Phrased as a negation so that a length that is not a number ends the recursion.
    if (!(ab > maxEdge)) {
      result.indices.insert(result.indices.end(), {a, b, c});
      return;
    }
    const uint32_t middle = Middle(a, b);
    Split(a, middle, c);
    Split(middle, b, c);
  }

  float Edge(uint32_t a, uint32_t b) const {
    return Distance(result.vertices[a].position, result.vertices[b].position);
  }

  uint32_t Middle(uint32_t a, uint32_t b) {
    // Neighbours run along a shared edge in opposite directions, so the key is sorted to let both
    // find the same middle. At a crease, where each side has its own vertices, there are two
    // middles in one place.
    const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), result.vertices.size());
    if (isNew) {
      const Vertex from = result.vertices[a], to = result.vertices[b];
      // A bone index cannot be averaged, so the middle takes that of one end.
      result.vertices.push_back({(from.position + to.position) / 2.f, Normalized(from.normal + to.normal),
                                 Lerp(from.color, to.color, 0.5f), (from.uv + to.uv) / 2.f, from.bone});
    }
    return entry->second;
  }

  float maxEdge;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
};

}  // namespace

Model::Model(std::initializer_list<Model> parts) {
  for (const Model& part : parts) *this += part;
}

Model Model::At(Vec3 offset) const {
  Model moved = *this;
  for (Vertex& vertex : moved.mesh.vertices) vertex.position += offset;
  return moved;
}

Model Model::Turned(Vec3 angles) const { return Rotated(Euler(angles)); }

Model Model::Rotated(Quat rotation) const {
  Model turned = *this;
  for (Vertex& vertex : turned.mesh.vertices) {
    vertex.position = rotation * vertex.position;
    vertex.normal = rotation * vertex.normal;
  }
  return turned;
}

Model Model::Scaled(Vec3 factors) const {
  const float handedness = Sign(factors.x * factors.y * factors.z);
  // Normals scale by the products of the other two factors, which needs no division and so allows
  // a factor of 0. Stretching X by 2 gives (1, 2, 2), which tips a slanted normal away from X. The
  // sign keeps normals pointing outwards in a reflection.
  const Vec3 normalFactors = Vec3(factors.y * factors.z, factors.z * factors.x, factors.x * factors.y) * handedness;
  Model scaled = *this;
  for (Vertex& vertex : scaled.mesh.vertices) {
    vertex.position *= factors;
    if (const Vec3 normal = DirectionOf(vertex.normal * normalFactors); normal != kZero) vertex.normal = normal;
  }
  // A reflection turns triangles inside out; reversing the whole list reverses the winding of
  // each.
  if (handedness < 0) std::ranges::reverse(scaled.mesh.indices);
  return scaled;
}

Model Model::Tapered(Vec2 top) const {
  const Bounds extent = Extent();
  return Warped([&](Vec3 point) {
    // Halfway up, a top of 0.5 gives 0.75. Points move towards the Y axis, not towards the model's
    // own middle.
    const Vec2 factors = Lerp(Vec2(1), top, InverseLerp(extent.Min().y, extent.Max().y, point.y));
    return point * Vec3(factors.x, 1, factors.y);
  });
}

Model Model::Warped(const std::function<Vec3(Vec3)>& warp) const {
  Model warped = *this;
  // Vertices that share a place are warped one by one, so `warp` must depend on the point alone or
  // seams will open.
  for (Vertex& vertex : warped.mesh.vertices) vertex.position = warp(vertex.position);

  // A normal turns as the triangles around it did, which keeps smooth parts smooth and creases sharp.
  std::vector<Vec3> normals(mesh.vertices.size());
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 after = AreaVector(warped.mesh, i);
    const Quat turn = FromToRotation(DirectionOf(AreaVector(mesh, i)), DirectionOf(after));
    for (const uint32_t index : std::span(mesh.indices).subspan(i, 3)) {
      // Weighting by area lets large triangles count for more, and one that the warp has flattened
      // to nothing for nothing.
      normals[index] += turn * mesh.vertices[index].normal * Length(after);
    }
  }
  for (size_t i = 0; i < normals.size(); ++i) {
    // A vertex without any triangle left to guide it keeps its old normal.
    if (const Vec3 normal = DirectionOf(normals[i]); normal != kZero) warped.mesh.vertices[i].normal = normal;
  }
  return warped;
}

Model Model::Painted(Color color) const {
  Model painted = *this;
  for (Vertex& vertex : painted.mesh.vertices) vertex.color = color;
  return painted;
}

Model Model::PaintedBy(const std::function<Color(Vec3 point, Vec3 normal)>& paint) const {
  return Model(WithEachTriangle(mesh, [&](Triangle& triangle, Vec3 normal) {
    const Color color = paint((triangle[0].position + triangle[1].position + triangle[2].position) / 3.f, normal);
    for (Vertex& vertex : triangle) vertex.color = color;
  }));
}

Model Model::Faceted() const {
  return Model(WithEachTriangle(mesh, [](Triangle& triangle, Vec3 normal) {
    if (normal == kZero) return;
    for (Vertex& vertex : triangle) vertex.normal = normal;
  }));
}

// With a limit of 0 or less no edge would ever be short enough, so the model is returned as it is.
Model Model::Subdivided(float maxEdge) const { return maxEdge > 0 ? Model(Subdivider(mesh, maxEdge).result) : *this; }

Model Model::Coarsened(float cellSize) const {
  Mesh coarse;
  std::map<std::array<int, 3>, uint32_t> vertexOfCell;
  std::vector<uint32_t> welded;
  std::vector<float> members;
  for (const Vertex& vertex : mesh.vertices) {
    const Vec3 cell = vertex.position / cellSize;
    // Rounding down, not towards 0, keeps the cells on both sides of the origin equally large.
    // `cellSize` must be above 0.
    const auto [entry, isNew] =
        vertexOfCell.try_emplace({FloorToInt(cell.x), FloorToInt(cell.y), FloorToInt(cell.z)}, members.size());
    if (isNew) {
      // The first vertex in a cell lends its normal, colour and bone to all that join it; only the
      // position is averaged.
      coarse.vertices.push_back(vertex);
      members.push_back(0);
    }
    Vec3& mean = coarse.vertices[entry->second].position;
    // A running mean: positions 0, 1 and 2 give 0, then 0.5, then 1.
    mean += (vertex.position - mean) / ++members[entry->second];
    welded.push_back(entry->second);
  }
  std::set<std::array<uint32_t, 3>> triangles;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::array corners{welded[mesh.indices[i]], welded[mesh.indices[i + 1]], welded[mesh.indices[i + 2]]};
    // A triangle with two corners in one cell has shrunk to a line or a point.
    if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
    // Putting the smallest index first makes equal triangles compare equal: (5, 2, 7) becomes (2,
    // 7, 5). The winding survives, so the two faces of a flattened part are not taken for
    // duplicates.
    std::ranges::rotate(corners, std::ranges::min_element(corners));
    if (triangles.insert(corners).second) coarse.indices.insert(coarse.indices.end(), corners.begin(), corners.end());
  }
  return Model(std::move(coarse));
}

Model Model::Mirrored() const { return *this + Scaled({-1, 1, 1}); }

Model Model::Repeated(int count, Vec3 step) const {
  Model row;
  for (int i = 0; i < count; ++i) row += At(step * float(i));
  return row;
}

Model Model::Ringed(int count, Vec3 axis) const {
  Model ring;
  // Four copies stand at 0, 90, 180 and 270 degrees; none falls on the first again.
  for (int i = 0; i < count; ++i) ring += Rotated(AngleAxis(360.f * i / count, axis));
  return ring;
}

Model Model::OnBone(int bone) const {
  Model rigged = *this;
  for (Vertex& vertex : rigged.mesh.vertices) vertex.bone = bone;
  return rigged;
}

Model& Model::operator+=(const Model& other) {
  // A vector cannot insert a range of itself, so a model added to itself is copied first.
  if (&other == this) return *this += Model(other.mesh);
  // Must be read before the insertion, as it is what the other model's indices shift by.
  const auto offset = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), other.mesh.vertices.begin(), other.mesh.vertices.end());
  for (const uint32_t index : other.mesh.indices) mesh.indices.push_back(index + offset);
  return *this;
}

Bounds Model::Extent() const { return ToMesh()->bounds; }

Asset<Mesh> Model::ToMesh() const {
  Mesh finished = mesh;
  finished.RecalculateBounds();
  return MakeAsset(std::move(finished));
}

Asset<Mesh> SharedMesh(const std::string& name, const std::function<Model()>& build) {
  static std::map<std::string, Asset<Mesh>> meshes;
  // The name alone is the key: a second recipe under a used name is never run. References into a
  // map survive insertions, so `build` may itself ask for meshes of other names.
  Asset<Mesh>& mesh = meshes[name];
  if (!mesh) mesh = build().ToMesh();
  return mesh;
}

MeshRenderer& AddModel(SceneObject& object, Asset<Mesh> mesh, Asset<Material> material) {
  return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace content
