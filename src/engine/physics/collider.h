#pragma once

#include <memory>

#include "engine/physics/simulation/keep_together.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

namespace physics {
struct ColliderState;
struct Outline;
}  // namespace physics

struct Surface {
  float friction = 0.6f;
  float bounce = 0;
};

// A shape that follows its object, scale included. It is part of the nearest Body on its object or above it, and
// static without one. Switch it with SetEnabled. Writing an unchanged value rebuilds nothing.
class Collider : public Component, public physics::KeptTogether {
 public:
  ~Collider() override;

  bool IsTrigger() const;
  Collider& SetTrigger(bool trigger = true);
  Collider& SetSurface(Surface surface);
  Ref<Body> AttachedBody() const;

  Bounds WorldBounds() const;
  // The point itself when it is inside.
  Vec3 ClosestPoint(Vec3 point) const;

  // For the physics system.
  physics::ColliderState& State() const { return *state; }

 protected:
  explicit Collider(physics::Outline outline);

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenParentChanges() override;
  void WhenLayerChanges() override;
  void WhenMoved() final;

  template <class T>
  void Reshape(T physics::Outline::*field, T value);

 private:
  // Its state, with shape and bounds up to date.
  const physics::ColliderState& Placed() const;

  std::unique_ptr<physics::ColliderState> state;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = {});

  Vec3 Size() const;
  Vec3 Center() const;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {});

  float Radius() const;
  Vec3 Center() const;
  void SetRadius(float radius);
};

enum class Axis { X, Y, Z };

class CapsuleCollider : public Collider {
 public:
  // The height runs from tip to tip.
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Axis axis = Axis::Y);

  float Radius() const;
  float Height() const;
  Vec3 Center() const;
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetCenter(Vec3 center);
};

// The mesh's own triangles, or its convex hull. On a dynamic body or as a trigger it always acts as the hull.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(Asset<Mesh> mesh = nullptr, bool convex = false);

  const Asset<Mesh>& SharedMesh() const;
  void SetMesh(Asset<Mesh> mesh);
  void SetConvex(bool convex);
};

}  // namespace engine
