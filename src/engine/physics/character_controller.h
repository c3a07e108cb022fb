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

  explicit CharacterController(float radius = 0.5f, float height = 2, Vec3 center = {});

  // Tells its object of everything that it hits. Does nothing while disabled.
  CharacterTouch Move(Vec3 offset);

  // As of the latest Move.
  CharacterTouch Touch() const { return touch; }
  bool IsGrounded() const { return Touch().below; }
  // What the latest Move covered, over the delta time.
  Vec3 Velocity() const { return velocity; }

 private:
  CharacterTouch touch;
  Vec3 velocity;
  float footing = 0;  // how far above its feet the ground touches it: more than 0 on an edge
};

}  // namespace engine
