#pragma once

#include "engine/physics/simulation/body_state.h"
#include "engine/physics/wheel_collider.h"

namespace engine::physics {

// The physics system's side of a WheelCollider.
struct WheelState {
  WheelCollider& wheel;
  BodyState* body = nullptr;                     // found anew in each step
  btScalar spin = 0;                             // radians per second
  btScalar forwardForce = 0, sidewaysForce = 0;  // N; the next step starts from these
  float unpoweredTime = kInfinity;               // seconds since it last had motor torque
  // As of the last two steps. The drop is the hub's, below the top of its travel; less than 0 on the bump stop.
  float angle = 0, previousAngle = 0;  // degrees
  std::optional<float> drop;
  float previousDrop = 0;
  std::optional<WheelHit> hit;

  float Radius() const { return std::max(wheel.radius * std::abs(wheel.Object().WorldScale().y), kTinyLength); }
  float Travel() const { return std::max(wheel.suspensionDistance * std::abs(wheel.Object().WorldScale().y), 0.f); }
  Vec3 Top() const { return wheel.Object().PointToWorld(wheel.center); }
};

}  // namespace engine::physics
