#include "engine/physics/shapes/solver_shape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <array>
#include <map>
#include <tuple>

#include "engine/physics/terrain.h"

namespace engine::physics {
namespace {

// Bullet keeps flat shapes apart by a margin. A box's lies inside it and rounds its edges; a hull's lies outside.
constexpr btScalar kBoxMargin = 0.02;
constexpr btScalar kHullMargin = 0.01;

std::unique_ptr<btCollisionShape> MakeCapsule(const Form& form) {
  const btScalar length = 2 * form.halfLength;
  if (length == 0) return std::make_unique<btSphereShape>(form.radius);
  if (form.axis == 0) return std::make_unique<btCapsuleShapeX>(form.radius, length);
  if (form.axis == 2) return std::make_unique<btCapsuleShapeZ>(form.radius, length);
  return std::make_unique<btCapsuleShape>(form.radius, length);
}

std::unique_ptr<btCollisionShape> MakeHull(const Form& form) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  for (const btVector3& corner : form.mesh->Hull()) hull->addPoint(corner * Precise(form.scale), false);
  hull->recalcLocalAabb();
  return hull;
}

// Its origin is the middle of its bounds.
std::unique_ptr<btCollisionShape> MakeHeightField(const Form& form) {
  constexpr int kUpAxis = 1;
  const TerrainData& data = *form.terrain;
  auto field = std::make_unique<btHeightfieldTerrainShape>(data.resolution, data.resolution, data.heights.data(),
                                                           form.bounds.Min().y, form.bounds.Max().y, kUpAxis, false);
  field->setLocalScaling({data.CellSize().x, 1, data.CellSize().y});
  return field;
}

std::unique_ptr<btCollisionShape> MakeShape(const Form& form) {
  switch (form.kind) {
    case Kind::Box: {
      auto box = std::make_unique<btBoxShape>(Precise(form.bounds.extents));
      box->setMargin(std::min<btScalar>(kBoxMargin, form.InnerRadius() / 2));
      return box;
    }
    case Kind::Sphere:
    case Kind::Capsule:
      return MakeCapsule(form);
    case Kind::Hull:
      return MakeHull(form);
    case Kind::Mesh:
      return std::make_unique<btScaledBvhTriangleMeshShape>(&form.mesh->SmoothTriangles(), Precise(form.scale));
    case Kind::Terrain:
      return MakeHeightField(form);
    case Kind::Nothing:
      break;
  }
  return std::make_unique<btEmptyShape>();
}

// Everything that a shape is made from. A mesh is kept alive by the shapes made of it, so its address names it.
using FormKey = std::tuple<Kind, int, const CookedMesh*, std::array<float, 11>>;

FormKey KeyOf(const Form& form) {
  const Vec3 &scale = form.scale, &center = form.bounds.center, &extents = form.bounds.extents;
  return {form.kind,
          form.axis,
          form.mesh.get(),
          {form.radius, form.halfLength, scale.x, scale.y, scale.z, center.x, center.y, center.z, extents.x, extents.y,
           extents.z}};
}

}  // namespace

std::shared_ptr<btCollisionShape> MakeSolverShape(const Form& form) {
  // The mesh is let go only after the shape that reads it.
  return {MakeShape(form).release(), [mesh = form.mesh](btCollisionShape* shape) { delete shape; }};
}

std::shared_ptr<btCollisionShape> SharedSolverShape(const Form& form) {
  static std::map<FormKey, std::weak_ptr<btCollisionShape>> made;
  static size_t liveAtLastSweep = 0;
  if (form.kind == Kind::Terrain) return MakeSolverShape(form);
  std::weak_ptr<btCollisionShape>& entry = made[KeyOf(form)];
  if (std::shared_ptr<btCollisionShape> shape = entry.lock()) return shape;
  std::shared_ptr<btCollisionShape> shape = MakeSolverShape(form);
  entry = shape;
  // The forms that nobody uses any more are forgotten each time that the list has doubled.
  if (made.size() > 2 * liveAtLastSweep) {
    std::erase_if(made, [](const auto& item) { return item.second.expired(); });
    liveAtLastSweep = made.size();
  }
  return shape;
}

}  // namespace engine::physics
