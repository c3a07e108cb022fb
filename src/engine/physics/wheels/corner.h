#pragma once

#include "engine/physics/wheels/wheel_state.h"

namespace engine::physics {

struct Motion {
  btVector3 linear, angular;
};

// The spring, tyre and brake of one wheel during one step. Every force is found as the impulse that is right for the
// end of the sub-step, so that neither a stiff spring nor a gripping tyre can overshoot.
class Corner {
 public:
  // With `mayHold`, a wheel that is all but still stands as if braked.
  Corner(WheelState& state, btScalar sprungMass, btScalar gravity, btScalar subStep, bool mayHold);

  // In the order of a sub-step; Solve is repeated.
  void Prepare(const Motion& motion);
  void WarmStart(Motion& motion) const;
  void Solve(Motion& motion);
  void Advance(const Motion& motion);
  // Reports to the wheel, and pushes back on ground that can move.
  void Finish(const Motion& motion, btScalar seconds);

 private:
  // One direction in which the ground pushes the body.
  struct Row {
    btVector3 direction = Splat(0), lever = Splat(0);
    Motion effect{Splat(0), Splat(0)};  // of a unit impulse
    btScalar yield = 0;                 // the speed that a unit impulse gives along the row
    btScalar groundSpeed = 0;
    btScalar softness = 0;  // the speed that is left over for each unit of impulse
    btScalar impulse = 0;

    btScalar Speed(const Motion& motion) const {
      return direction.dot(motion.linear) + lever.dot(motion.angular) - groundSpeed;
    }
    btScalar SpeedUnpushed(const Motion& motion) const { return Speed(motion) - yield * impulse; }
    void Push(Motion& motion, btScalar amount) const;
    void SetImpulse(Motion& motion, btScalar total) { Push(motion, total - std::exchange(impulse, total)); }
  };
  struct Slip {
    btScalar forward, sideways;
    btScalar speed;  // that they are shares of
  };

  Row RowAt(const btVector3& point, Vec3 direction) const;
  Slip SlipIn(const Motion& motion) const;
  void SolveSpring(Motion& motion);
  void SolveTyre(Motion& motion);
  // The spin at the end of the sub-step, if the ground pushes the body forwards by so much.
  btScalar SpinAfter(btScalar impulse) const;

  WheelState& state;
  const WheelCollider& wheel;
  const btScalar sprungMass, subStep, radius, inertia;
  const btScalar weight;  // N
  const btScalar restDrop;
  const bool mayHold;
  BodyState* ground = nullptr;
  btScalar upness = 1;  // of the ground's normal, along the body's Y
  btScalar drop;
  btScalar freeSpin = 0;
  btScalar brakeImpulse = 0;
  Row spring, forward, sideways;
  btVector3 totalImpulse = Splat(0);
};

}  // namespace engine::physics
