#include "engine/scene/transform.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// Leaves a unit rotation as it is, so that writing back what was read changes nothing.
Quat Unit(Quat rotation) {
  constexpr float kDrift = 0.000002f;
  return std::abs(Dot(rotation, rotation) - 1) < kDrift ? rotation : Normalized(rotation);
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  if (position == localPosition || !Accepts(IsFinite(position), "position")) return;
  localPosition = position;
  MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation || !Accepts(IsFinite(rotation), "rotation")) return;
  localRotation = Unit(rotation);
  MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == localScale || !Accepts(IsFinite(scale), "scale")) return;
  localScale = scale;
  MarkMoved();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
  SetLocalPosition(position);
  SetLocalRotation(rotation);
}

Vec3 Transform::WorldScale() const {
  // Reading it does not count as reading the pose, so a stale one is worked out afresh rather than refreshed.
  if (!stale) return world.scale;
  if (!parent) return localScale;
  const Vec3 outer = parent->WorldScale();
  if (outer.x == outer.y && outer.y == outer.z) return outer * localScale;
  return ScaleUnder(outer, glm::mat3_cast(localRotation));
}

// The parent's scale as felt along this object's own axes.
Vec3 Transform::ScaleUnder(Vec3 outer, const Mat3& axes) const {
  if (outer.x == outer.y && outer.y == outer.z) return outer * localScale;
  return localScale * Vec3{Dot(axes[0], axes[0] * outer), Dot(axes[1], axes[1] * outer), Dot(axes[2], axes[2] * outer)};
}

Mat4 Transform::LocalToWorld() const {
  Mat4 matrix(InWorld().basis);
  matrix[3] = Vec4(world.position, 1);
  return matrix;
}

void Transform::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->PointToLocal(position) : position); }

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::TurnAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::VectorToLocal(Vec3 vector) const {
  const Vec3 turned = Inverse(localRotation) * (parent ? parent->VectorToLocal(vector) : vector);
  // Most objects are not scaled, and a division by one would change nothing.
  return localScale == kOne ? turned : Ratio(turned, localScale);
}

// Whatever lies under a stale transform is stale too, so a second change costs nothing. A figure's limbs lie all
// over memory, so all of one's children are asked for before the first is looked at.
void Transform::MarkMoved() {
  if (stale) return;
  stale = true;
  for (Transform* child : children) __builtin_prefetch(child);
  for (Transform* child : children) child->MarkMoved();
  if (!watched) return;
  if (tellMoved) {
    tellMoved(movedAbout);
  } else {
    Moved();
  }
}

void Transform::Refresh() const {
  const Mat3 axes = glm::mat3_cast(localRotation);
  const Mat3 basis(axes[0] * localScale.x, axes[1] * localScale.y, axes[2] * localScale.z);
  if (parent) {
    const WorldPose& outer = parent->InWorld();
    world = {outer.position + outer.basis * localPosition, outer.rotation * localRotation, outer.basis * basis,
             ScaleUnder(outer.scale, axes), world.version + 1};
  } else {
    world = {localPosition, localRotation, basis, localScale, world.version + 1};
  }
  stale = false;
}

bool Transform::Accepts(bool finite, const char* what) const {
  if (!finite) log::Error("{}: refused a {} that is not finite", Describe(), what);
  return finite;
}

}  // namespace engine
