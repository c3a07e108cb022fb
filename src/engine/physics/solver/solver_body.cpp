/*
 * Turns a list of collider parts into the one collision shape that Bullet holds for a body, and
 * sets the flags that tell Bullet how it moves. `Assemble` picks an empty, a shared or a compound
 * shape, and that choice decides whether `MovePart` can later shift a part in place.
 */
#include "engine/physics/solver/solver_body.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/shapes/solver_shape.h"
#include "engine/physics/simulation/body_state.h"

namespace engine::physics {
namespace {

// `operator new` passes the store only a size, so its fixed alignment has to suffice.
static_assert(alignof(SolverBody) <= PieceStore::kAlignment);

btCollisionShape& NoShape() {
  static btEmptyShape shape;
  return shape;
}

bool IsCentred(const Pose& pose) { return Length(pose.position) < kTinyLength && pose.rotation == kNoRotation; }

}  // namespace

SolverBody::SolverBody() : btRigidBody(0, nullptr, &NoShape()) { setFlags(BT_DISABLE_WORLD_GRAVITY); }

SolverBody::~SolverBody() = default;

void SolverBody::Assemble(std::vector<Part> newParts) {
  parts = std::move(newParts);
  // Bullet's raw shape pointer may dangle from here on, so each path below ends in
  // `setCollisionShape`.
  compound.reset();
  shapes.clear();
  const ColliderState* first = parts.empty() ? nullptr : parts.front().collider;
  setUserPointer(first ? (first->body ? first->body->object : first->object) : nullptr);
  if (parts.empty()) return setCollisionShape(&NoShape());
  // A lone part off the centre of mass still needs a compound, whose child transform holds the
  // offset.
  if (parts.size() == 1 && IsCentred(parts.front().pose)) {
    NoteSurface(*first);
    // Its body tells which collider it is, so it can share the shape of its form.
    shapes.push_back(SharedSolverShape(first->shape.form));
    return setCollisionShape(shapes.front().get());
  }
  compound = std::make_unique<btCompoundShape>();
  for (const Part& part : parts) {
    shapes.push_back(MakeSolverShape(part.collider->shape.form));
    // This writes to the shape itself, so it must not be one shared between colliders.
    shapes.back()->setUserPointer(part.collider);
    compound->addChildShape(Precise(part.pose), shapes.back().get());
  }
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
  // Children were added in the order of `parts`, so one index, which must be valid, serves both.
  compound->updateChildTransform(index, Precise(pose));
  return true;
}

void SolverBody::SetRole(Role role) {
  const int motion = role == Role::Fixed ? CF_STATIC_OBJECT : role == Role::Mobile ? CF_KINEMATIC_OBJECT : 0;
  // Replaces all the flags, so nothing of an earlier role lingers.
  setCollisionFlags(motion | CF_CUSTOM_MATERIAL_CALLBACK);
  // Bullet does no work for what it believes asleep; whoever moves an obstacle wakes the bodies around it.
  if (role != Role::Dynamic) forceActivationState(ISLAND_SLEEPING);
}

}  // namespace engine::physics
