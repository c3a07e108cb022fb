#pragma once

#include <array>

#include "engine/physics/joint.h"
#include "engine/physics/simulation/registry.h"

class btGeneric6DofSpring2Constraint;
struct btJointFeedback;

namespace engine::physics {

// How far a joint gives along or about one axis, in metres or degrees.
struct Leeway {
  float low = 0, high = 0;
  float bounce = 0;
  JointSpring spring;
  bool softLimits = false;  // the spring acts only beyond the limits, in place of a hard stop

  static Leeway Free() { return {-kInfinity, kInfinity}; }
  bool operator==(const Leeway&) const = default;
};

// What every kind of joint comes down to.
struct JointFreedoms {
  Vec3 secondaryAxis = kUp;
  std::array<Leeway, 3> linear, angular;
  float friction = 0;  // N·m that every turn meets, however slow

  bool operator==(const JointFreedoms&) const = default;
};

// The physics system's side of a Joint. It is bound while both its bodies are live, and engaged, which is to say in
// the solver, while one of them is dynamic too.
class JointState {
 public:
  Joint& joint;
  Seat seat;

  explicit JointState(Joint& joint);
  ~JointState();

  void NoteRestPose();
  // Follows `connectedBody`.
  void Bind(Registry& registry);
  // To the body that it should be, with an anchor and axis that can be used: binding again would change nothing.
  bool IsBound() const {
    return own && joint.connectedBody == restBody && IsFinite(joint.anchor + joint.axis + joint.connectedAnchor);
  }
  void Unbind(Registry& registry);
  // Follows the other fields.
  void Tune(Registry& registry);
  // Between two kinematic bodies.
  bool IsIdle() const { return own && other && !own->IsDynamic() && !other->IsDynamic(); }
  // Between two limbs of a ragdoll that lies asleep: whatever is changed about it can wait until that wakes.
  bool IsAsleep() const { return isLimb && constraint && other && own->IsAsleep() && other->IsAsleep(); }
  // Asleep, and out of the steps on both sides, so that whatever wakes either will say so.
  bool IsResting() const { return IsAsleep() && own->restSeat.IsTaken() && other->restSeat.IsTaken(); }
  // After the solver.
  bool IsOverloaded() const;

 private:
  // All that the joint's fields and its bodies' masses said when they were last read.
  struct Reading {
    JointDials dials{};
    Vec3 anchor, axis, connectedAnchor;
    uint32_t ownRevision = 0, otherRevision = 0;

    bool operator==(const Reading&) const = default;
  };
  // All that the constraint is made from.
  struct Setup {
    JointFreedoms freedoms;
    Vec3 anchor, axis, connectedAnchor;
    uint32_t ownRevision = 0, otherRevision = 0;

    bool operator==(const Setup&) const = default;
  };

  void Link(Registry& registry, int change);
  void Engage(Registry& registry);
  void Disengage(Registry& registry);
  void Apply();
  void PullTowardsSoftLimits();
  void WakeBodies();
  bool IsBreakable() const { return joint.breakForce < kInfinity || joint.breakTorque < kInfinity; }

  // What every step looks at first, kept together.
  BodyState* own = nullptr;
  BodyState* other = nullptr;  // null for the world
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  std::unique_ptr<btJointFeedback> load;
  bool isLimb = false;
  bool hasSoftLimits = false;
  Ref<Body> restBody;
  Mat4 restMatrix;  // from its object's space to the connected body's
  Quat restRotation;
  Reading reading;
  Setup setup;
};

}  // namespace engine::physics
