#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

// The spatial half of a SceneObject: a pose and a scale relative to a parent. World values are worked out when they
// are read. A scale of zero is ordinary; a value that is not finite is refused with a logged error.
class Transform : public Entity {
 public:
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalAngles() const { return EulerAngles(localRotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalPose(Vec3 position, Quat rotation);

  Vec3 Position() const { return InWorld().position; }
  Quat Rotation() const { return InWorld().rotation; }
  Vec3 Angles() const { return EulerAngles(Rotation()); }
  // Exact unless a parent's uneven scale shears it.
  Vec3 WorldScale() const;
  Mat4 LocalToWorld() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void MoveBy(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  // Along its own axes.
  void MoveLocally(Vec3 offset) { MoveBy(Rotation() * offset); }
  void TurnBy(Quat worldTurn) { SetRotation(worldTurn * Rotation()); }
  // About its own axes.
  void TurnLocally(Quat turn) { SetLocalRotation(localRotation * turn); }
  void TurnAround(Vec3 point, Vec3 axis, float degrees);
  // Does nothing when the point is its own position.
  void LookAt(Vec3 point, Vec3 up = kUp);

  // Points are moved, turned and scaled; vectors turned and scaled; directions only turned.
  Vec3 PointToWorld(Vec3 point) const { return InWorld().position + InWorld().basis * point; }
  Vec3 PointToLocal(Vec3 point) const { return VectorToLocal(point - Position()); }
  Vec3 VectorToWorld(Vec3 vector) const { return InWorld().basis * vector; }
  Vec3 VectorToLocal(Vec3 vector) const;
  Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

  // Changes whenever the world pose or scale may have; for caches.
  uint32_t PoseVersion() const { return InWorld().version; }

 protected:
  void MarkMoved();
  // Told on a change while `watched`, and not again until the world pose has been read.
  virtual void Moved() = 0;

  Transform* parent = nullptr;
  std::vector<Transform*> children;
  bool watched = false;
  // When set, told in place of Moved: the only watcher's own way of hearing of a move, kept beside the pose, since
  // a figure's limbs are told of every move of the figure and its watchers lie elsewhere in memory.
  void (*tellMoved)(void* about) = nullptr;
  void* movedAbout = nullptr;

 private:
  struct WorldPose {
    Vec3 position;
    Quat rotation;
    Mat3 basis;  // rotation and scale
    Vec3 scale;  // as WorldScale gives it
    uint32_t version = 0;
  };

  const WorldPose& InWorld() const {
    if (stale) Refresh();
    return world;
  }
  void Refresh() const;
  // Worked out from the parent's world scale, whether or not this one is up to date.
  Vec3 ScaleUnder(Vec3 outer, const Mat3& axes) const;
  bool Accepts(bool finite, const char* what) const;

  mutable bool stale = true;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale = kOne;
  mutable WorldPose world;
};

}  // namespace engine
