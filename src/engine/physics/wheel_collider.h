#pragma once

#include <memory>
#include <optional>

#include "engine/physics/contact.h"

namespace engine {

namespace physics {
struct WheelState;
}

// Grip, as a share of the load on the tyre, over dimensionless slip: up to a peak, then down to a level.
struct FrictionCurve {
  float extremumSlip = 0.4f, extremumValue = 1;
  float asymptoteSlip = 0.8f, asymptoteValue = 0.75f;
  float stiffness = 1;  // scales the whole curve
};

struct WheelHit {
  Ref<Collider> collider;
  Vec3 point, normal;
  Vec3 forward, sideways;
  float force = 0;        // the load, N
  float forwardSlip = 0;  // positive when the wheel spins faster than the ground passes
  float sidewaysSlip = 0;
};

// A sprung wheel that carries the Body above it. It hangs from its object's position, straight down the body's Y:
// its hub is there when the spring is pressed right in, and `suspensionDistance` lower when it hangs.
class WheelCollider : public Component {
 public:
  float radius = 0.35f;
  float mass = 20;
  float spinDamping = 0.25f;
  Vec3 center;
  float suspensionDistance = 0.25f;
  float spring = 35000;       // N/m
  float damper = 4500;        // N s/m
  float restPosition = 0.5f;  // where it sits under the body's weight: 0 is hanging, 1 pressed right in
  FrictionCurve forwardFriction, sidewaysFriction;

  float motorTorque = 0;  // N m; any amount releases the standstill hold
  float brakeTorque = 0;
  float steerAngle = 0;

  WheelCollider();
  ~WheelCollider() override;

  // For all wheels of this body.
  void SetSubSteps(float speedThreshold, int below, int above);

  float Rpm() const;
  bool IsGrounded() const;
  std::optional<WheelHit> GroundHit() const;
  // Of the wheel itself, sprung, steered and spun; it keeps pace with an interpolated body.
  Pose WorldPose() const;
  Ref<Body> AttachedBody() const;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  std::unique_ptr<physics::WheelState> state;
};

}  // namespace engine
