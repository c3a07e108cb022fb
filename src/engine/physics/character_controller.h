#pragma once

#include "engine/physics/contact.h"

namespace engine {

struct CharacterHit {
  Ref<Collider> collider;
  Ref<Body> body;
  Vec3 point, normal;
  Vec3 moveDirection;
};

struct CharacterTouch {
  bool sides = false, above = false, below = false;
};

// An upright capsule that collides and slides when it is moved. It feels no forces; others meet it as a kinematic
// collider, and it enters triggers. Setting its object's position teleports it.
class CharacterController : public CapsuleCollider {
 public:
  float stepHeight = 0.3f;
  float slopeLimit = 45;  // degrees; steeper ground is a wall

  using CapsuleCollider::CapsuleCollider;

  // Tells its object of everything that it hits. Does nothing while disabled.
  CharacterTouch Move(Vec3 offset);

  // As of the latest Move.
  CharacterTouch Touch() const;
  bool IsGrounded() const { return Touch().below; }
  // What the latest Move covered, over the delta time.
  Vec3 Velocity() const;
};

}  // namespace engine
