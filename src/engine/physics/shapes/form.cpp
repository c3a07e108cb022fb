/*
 * Turns an authored outline and an object's scale into a form that collision and mass sums can
 * use. Outline::Scaled picks the builder by kind, and a mesh without triangles or terrain without
 * valid data ends as a form of kind Nothing. Volume, UnitInertia and InnerRadius then work from
 * the radius or the bounds, not from triangles. The outline's centre plays no part in the form.
 */
#include "engine/physics/shapes/form.h"

#include "engine/physics/terrain.h"

namespace engine::physics {
namespace {

// Nothing is ever quite flat, so that no sum divides by its size.
constexpr float kLeastSize = 0.0001f;

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

Form OfCapsule(Kind kind, float radius, float height, int axis) {
  Form form{.kind = kind, .axis = axis, .radius = std::max(radius, kLeastSize)};
  // `height` includes both caps: 2 with a radius of 0.5 leaves 0.5, and a height below the
  // diameter leaves a ball.
  form.halfLength = std::max(height / 2 - form.radius, 0.f);
  form.bounds.extents = Vec3(form.radius);
  form.bounds.extents[axis] += form.halfLength;
  return form;
}

Form OfMesh(Kind kind, const Asset<Mesh>& mesh, Vec3 scale) {
  Form form{.kind = kind, .mesh = CookedMesh::Of(mesh)};
  if (!form.mesh) return {};
  for (int axis = 0; axis < 3; ++axis)
    form.scale[axis] = Sign(scale[axis]) * std::max(std::abs(scale[axis]), kLeastSize);
  const Box& box = form.mesh->Bounds();
  form.bounds = {Rounded(box.Center()) * form.scale,
                 glm::max(glm::abs(Rounded(box.Extents()) * form.scale), kLeastSize)};
  return form;
}

Form OfTerrain(const TerrainData* data) {
  if (!data || !data->IsValid()) return {};
  const auto [lowest, highest] = std::ranges::minmax(data->heights);
  const Bounds bounds = Bounds::Between({0, lowest, 0}, {data->size.x, highest, data->size.y});
  // The form only points to the data, so it must not outlive it.
  return {.kind = Kind::Terrain, .bounds = bounds, .terrain = data};
}

}  // namespace

float Form::Volume() const {
  if (radius > 0) return kPi * Square(radius) * (2 * halfLength + radius * 4 / 3);
  const Vec3 size = bounds.Size();
  return size.x * size.y * size.z;
}

Vec3 Form::UnitInertia() const {
  if (radius > 0) {
    // The shaft's share of the mass, by volume: 0.6 when half length and radius are both 0.5. For
    // a ball it is 0, which leaves 2/5 of the squared radius about each axis.
    const float shaft = halfLength / (halfLength + radius * 2 / 3), caps = 1 - shaft;
    Vec3 inertia(shaft * (Square(radius) / 4 + Square(halfLength) / 3) +
                 caps * (Square(radius) * 2 / 5 + Square(halfLength) + halfLength * radius * 3 / 4));
    inertia[axis] = Square(radius) * (shaft / 2 + caps * 2 / 5);
    return inertia;
  }
  const Vec3 squares = bounds.extents * bounds.extents;
  return Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) / 3.f;
}

float Form::InnerRadius() const {
  const float least = std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z});
  // A hull may fall well short of the corners of its bounds, hence the half.
  return kind == Kind::Hull ? least / 2 : least;
}

Form Outline::Scaled(Vec3 scale, bool solid) const {
  const Vec3 stretch = glm::abs(scale);
  switch (kind) {
    case Kind::Box:
      return {.kind = kind, .bounds = {kZero, glm::max(glm::abs(size) * stretch / 2.f, kLeastSize)}};
    case Kind::Sphere:
      return OfCapsule(kind, std::abs(radius) * Largest(stretch), 0, axis);
    case Kind::Capsule: {
      // The cross-section has to stay round, so the larger stretch across the axis decides.
      const float widening = std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]);
      return OfCapsule(kind, std::abs(radius) * widening, height * stretch[axis], axis);
    }
    case Kind::Hull:
    case Kind::Mesh:
      return OfMesh(solid ? Kind::Hull : kind, mesh, scale);
    case Kind::Terrain:
      return OfTerrain(terrain.get());
    case Kind::Nothing:
      break;
  }
  return {};
}

}  // namespace engine::physics
