#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/kit/content.h"
#include "engine/render/renderer.h"

namespace content {

// The modelling kit. A model is a value, shaped by chaining and joined with + or a list:
//   Model{Box({1, 0.2f, 2}).Painted(palette::kCherry), Ball(0.1f).At({0.4f, 0, 1}).Mirrored()}
class Model {
 public:
  Model() = default;
  explicit Model(Mesh mesh) : mesh(std::move(mesh)) {}
  Model(std::initializer_list<Model> parts);

  [[nodiscard]] Model At(Vec3 offset) const;
  [[nodiscard]] Model Turned(Vec3 angles) const;
  [[nodiscard]] Model Rotated(Quat rotation) const;
  [[nodiscard]] Model Scaled(Vec3 factors) const;
  [[nodiscard]] Model Scaled(float factor) const { return Scaled(Vec3(factor)); }
  // Narrows X and Z from 1 at its bottom to these factors at its top.
  [[nodiscard]] Model Tapered(Vec2 top) const;
  // Moves every vertex; normals follow.
  [[nodiscard]] Model Warped(const std::function<Vec3(Vec3)>& warp) const;
  [[nodiscard]] Model Painted(Color color) const;
  // A colour for each triangle, by its middle and its normal.
  [[nodiscard]] Model PaintedBy(const std::function<Color(Vec3 point, Vec3 normal)>& paint) const;
  // Shows its facets instead of smooth shading.
  [[nodiscard]] Model Faceted() const;
  // Splits triangles until no edge is longer, so that it can be dented or warped.
  [[nodiscard]] Model Subdivided(float maxEdge) const;
  // Welds the vertices in each cube of a grid, which leaves its outline and little else: for a shadow.
  [[nodiscard]] Model Coarsened(float cellSize) const;
  // Itself and its reflection across X = 0.
  [[nodiscard]] Model Mirrored() const;
  [[nodiscard]] Model Repeated(int count, Vec3 step) const;
  // Copies evenly spaced around an axis through the origin.
  [[nodiscard]] Model Ringed(int count, Vec3 axis = kUp) const;
  // For a RiggedRenderer.
  [[nodiscard]] Model OnBone(int bone) const;

  Model& operator+=(const Model& other);
  friend Model operator+(Model a, const Model& b) { return a += b; }

  Bounds Extent() const;
  Asset<Mesh> ToMesh() const;

 private:
  Mesh mesh;
};

// Shapes are white and centred on the origin; round ones stand along Y.

// Bevelled unless `bevel` is 0; a bevel too large for the box is reduced.
Model Box(Vec3 size, float bevel = 0.03f);
Model Ball(float radius, int sides = 10);
Model Capsule(float radius, float height, int sides = 8);  // tip to tip
Model Cylinder(float radius, float height, int sides = 12);
Model Cone(float radius, float height, float topRadius = 0, int sides = 10);
Model Torus(float radius, float thickness, int sides = 14);  // `thickness` is the radius of its tube
// A ramp that rises towards +Z.
Model Wedge(Vec3 size);
// Faces up.
Model Sheet(Vec2 size);
// A round bar between two points.
Model Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
// Turns a profile of (radius, y), listed from the bottom up, about Y. An end is open unless its radius is 0.
Model Lathe(const std::vector<Vec2>& profile, int sides = 12);
// The same about Z, from a profile of (radius, z) that is listed from the back.
Model Spindle(const std::vector<Vec2>& profile, int sides = 8);
// Gives a side view, an outline of (z, y) in either direction and not necessarily convex, a width along X.
Model Extrusion(const std::vector<Vec2>& outline, float width);
// Gives a view from above, an outline of (z, x), a thickness along Y.
Model Wing(const std::vector<Vec2>& outline, float thickness);
// A lumpy faceted stone.
Model Rock(float radius, int seed);

// Builds the mesh of this name once in the life of the program. Recipes run for every copy, and only copies that
// share a mesh are drawn together, so every model in a template goes through this or a static.
Asset<Mesh> SharedMesh(const std::string& name, const std::function<Model()>& build);

MeshRenderer& AddModel(SceneObject& object, Asset<Mesh> mesh, Asset<Material> material = nullptr);

}  // namespace content
