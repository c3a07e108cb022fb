#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

struct Surface {
  float friction = 0.6f;
  float bounce = 0;
};

// A shape that follows its object, scale included. It is part of the nearest Body on its object or above it, and
// static without one. Switch it with SetEnabled. Writing an unchanged value rebuilds nothing.
class Collider : public Component {
 public:
  bool IsTrigger() const;
  Collider& SetTrigger(bool trigger = true);
  Collider& SetSurface(Surface surface);
  Ref<Body> AttachedBody() const;

  Bounds WorldBounds() const;
  // The point itself when it is inside.
  Vec3 ClosestPoint(Vec3 point) const;

 protected:
  Collider();
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = {});

  Vec3 Size() const;
  Vec3 Center() const;
  void SetSize(Vec3 size);
  void SetCenter(Vec3 center);
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {});

  float Radius() const;
  Vec3 Center() const;
  void SetRadius(float radius);
  void SetCenter(Vec3 center);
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

// The mesh's own triangles, or its convex hull. On a dynamic body it always acts as the hull.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(Asset<Mesh> mesh = nullptr, bool convex = false);

  const Asset<Mesh>& SharedMesh() const;
  bool IsConvex() const;
  void SetMesh(Asset<Mesh> mesh);
  void SetConvex(bool convex);
};

}  // namespace engine
