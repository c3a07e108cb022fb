#include "engine/physics/solver/solver_body.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/body_state.h"
#include "engine/physics/terrain.h"

namespace engine::physics {
namespace {

// Bullet keeps flat shapes apart by a margin. A box's lies inside it and rounds its edges; a hull's lies outside.
constexpr btScalar kBoxMargin = 0.02;
constexpr btScalar kHullMargin = 0.01;

btCollisionShape& NoShape() {
  static btEmptyShape shape;
  return shape;
}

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

bool IsCentred(const Pose& pose) { return Length(pose.position) < kTinyLength && pose.rotation == kNoRotation; }

}  // namespace

SolverBody::SolverBody() : btRigidBody(0, nullptr, &NoShape()) { setFlags(BT_DISABLE_WORLD_GRAVITY); }

SolverBody::~SolverBody() = default;

void SolverBody::Assemble(std::vector<Part> newParts) {
  parts = std::move(newParts);
  compound.reset();
  shapes.clear();
  for (const Part& part : parts) {
    const Form& form = part.collider->shape.form;
    shapes.push_back(MakeShape(form));
    shapes.back()->setUserPointer(part.collider);
    if (form.kind == Kind::Mesh) mesh = form.mesh;
  }
  const ColliderState* first = parts.empty() ? nullptr : parts.front().collider;
  setUserPointer(first ? (first->body ? first->body->object : first->object) : nullptr);
  if (parts.empty()) return setCollisionShape(&NoShape());
  if (parts.size() == 1 && IsCentred(parts.front().pose)) {
    NoteSurface(*parts.front().collider);
    return setCollisionShape(shapes.front().get());
  }
  compound = std::make_unique<btCompoundShape>();
  for (size_t i = 0; i < parts.size(); ++i) compound->addChildShape(Precise(parts[i].pose), shapes[i].get());
  setCollisionShape(compound.get());
}

void SolverBody::NoteSurface(const ColliderState& collider) {
  if (parts.size() != 1 || parts.front().collider != &collider) return;
  setFriction(collider.surface.friction);
  setRestitution(collider.surface.bounce);
}

bool SolverBody::MovePart(int index, const Pose& pose) {
  if (!compound) return false;
  parts[index].pose = pose;
  compound->updateChildTransform(index, Precise(pose));
  return true;
}

void SolverBody::SetRole(Role role) {
  const int motion = role == Role::Fixed ? CF_STATIC_OBJECT : role == Role::Mobile ? CF_KINEMATIC_OBJECT : 0;
  setCollisionFlags(motion | CF_CUSTOM_MATERIAL_CALLBACK);
  // Bullet does no work for what it believes asleep; whoever moves an obstacle wakes the bodies around it.
  if (role != Role::Dynamic) forceActivationState(ISLAND_SLEEPING);
}

}  // namespace engine::physics
