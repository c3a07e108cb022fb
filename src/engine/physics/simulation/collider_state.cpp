#include "engine/physics/simulation/collider_state.h"

#include "engine/physics/simulation/body_state.h"

namespace engine::physics {
namespace {

static_assert(alignof(ColliderState) <= PieceStore::kAlignment && alignof(Collider) <= PieceStore::kAlignment);

uint64_t collidersBuilt = 0;

// Turning an object disturbs the last digits of its world scale.
bool IsSameScale(Vec3 a, Vec3 b) { return LengthSquared(a - b) <= 1e-9f * LengthSquared(a); }

}  // namespace

void Cluster::PlaceMembers() {
  if (!std::exchange(outdated, false)) return;
  for (ColliderState* member : members) {
    if (!member->movedSeat.IsTaken()) member->Place();
  }
}

ColliderState::ColliderState(Collider& collider, Outline outline)
    : outline(std::move(outline)), collider(collider), serial(++collidersBuilt) {}

ColliderState::~ColliderState() = default;

bool ColliderState::Place() {
  // Where the object has not moved, turned or changed its scale since, the shape and box are as they were.
  const uint32_t version = object->PoseVersion();
  if (version == placedAtVersion && !outlineChanged) return false;
  placedAtVersion = version;
  // The pose first, which brings the object's world scale up to date on the way.
  const Pose pose{object->PointToWorld(outline.center),
                  outline.kind == Kind::Terrain ? kNoRotation : object->Rotation()};
  const Vec3 worldScale = object->WorldScale();
  const bool reshaped = outlineChanged || !IsSameScale(worldScale, scale);
  if (reshaped) {
    scale = worldScale;
    shape.form = outline.Scaled(scale, trigger || role == Role::Dynamic);
    outlineChanged = false;
  }
  shape.pose = pose;
  box = shape.Bounds();
  if (reshaped) NoteScaleAbove();
  return reshaped;
}

void ColliderState::NoteScaleAbove() {
  const SceneObject* parent = object->Parent().TryGet();
  const Vec3 above = parent ? parent->WorldScale() : kOne;
  evenAbove = above.x == above.y && above.y == above.z;
}

Pose ColliderState::PoseInBody() const {
  Pose pose{outline.center};
  const SceneObject* link = object;
  for (; link != body->object; link = link->Parent().TryGet()) {
    pose = {link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * pose.position),
            link->LocalRotation() * pose.rotation};
  }
  return {pose.position * link->WorldScale(), pose.rotation};
}

Ref<Body> ColliderState::BodyRef() const { return body ? &body->body : nullptr; }

}  // namespace engine::physics
