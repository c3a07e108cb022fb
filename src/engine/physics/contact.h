#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  // into the receiver
  Ref<Collider> ownCollider;
  Ref<Collider> otherCollider;
};

// A touch, as its receiver sees it.
struct Contact {
  Ref<Collider> collider;   // the other one
  Ref<Body> body;           // the other one's, if any
  Ref<SceneObject> object;  // that body's object, or else the collider's
  Vec3 relativeVelocity;    // the other's minus the receiver's, before the solver
  Vec3 impulse;
  std::vector<ContactPoint> points;  // empty only when the contact ends
};

}  // namespace engine
