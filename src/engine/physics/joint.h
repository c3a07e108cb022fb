#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/physics/body.h"

namespace engine {

namespace physics {
class JointState;
struct JointFreedoms;
// The fields of a kind of joint, as plain numbers, so that a step can tell cheaply whether any has changed.
using JointDials = std::array<float, 23>;
}  // namespace physics

// Ties the Body on its object to another, which it then passes through. Its fields may be changed at any time and take
// effect in the next step. The pose of the two bodies when it wakes is its rest pose. When it breaks, its object is
// told and it is destroyed. Angles are this body's from the rest pose, in the sense of AngleAxis.
class Joint : public Component {
 public:
  Ref<Body> connectedBody;  // never set: the world; destroyed: the joint lets go
  Vec3 anchor;              // in this object's space
  Vec3 axis = kRight;
  // In the connected body's space. While automatic, the engine fills it in from the rest pose.
  Vec3 connectedAnchor;
  bool automaticConnectedAnchor = true;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;

  ~Joint() override;

 protected:
  Joint();

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class physics::JointState;

  virtual physics::JointFreedoms Freedoms() const = 0;
  virtual physics::JointDials Dials() const = 0;

  std::unique_ptr<physics::JointState> state;
};

struct JointSpring {
  float stiffness = 0;
  float damper = 0;
  float target = 0;  // degrees

  bool operator==(const JointSpring&) const = default;
};

// Turns about `axis` only.
class HingeJoint : public Joint {
 public:
  struct Limits {
    float min = 0, max = 0;  // degrees
    float bounce = 0;

    bool operator==(const Limits&) const = default;
  };

  std::optional<Limits> limits;
  std::optional<JointSpring> spring;

 private:
  physics::JointFreedoms Freedoms() const override;
  physics::JointDials Dials() const override;
};

// A limb's joint: it twists about `axis`, and swings about `swingAxis` (1) and the third axis (2). In degrees.
class RagdollJoint : public Joint {
 public:
  Vec3 swingAxis = kUp;
  float lowTwist = -20, highTwist = 70;
  float swing1 = 40, swing2 = 40;
  // N·m: a limp limb's resistance to turning, so that it stops swinging soon but still falls where gravity takes it.
  float friction = 0;

 private:
  physics::JointFreedoms Freedoms() const override;
  physics::JointDials Dials() const override;
};

enum class Freedom { Locked, Limited, Free };

// X is `axis` and Y is `secondaryAxis`. A limit with a spring is soft.
class SixAxisJoint : public Joint {
 public:
  Vec3 secondaryAxis = kUp;
  Freedom xMotion = Freedom::Free, yMotion = Freedom::Free, zMotion = Freedom::Free;
  Freedom angularXMotion = Freedom::Free, angularYMotion = Freedom::Free, angularZMotion = Freedom::Free;
  float linearLimit = 0;                                                                    // metres either way
  float lowAngularXLimit = 0, highAngularXLimit = 0, angularYLimit = 0, angularZLimit = 0;  // degrees
  JointSpring linearLimitSpring, angularXLimitSpring, angularYZLimitSpring;

 private:
  physics::JointFreedoms Freedoms() const override;
  physics::JointDials Dials() const override;
};

}  // namespace engine
