/*
 * Joins the wheel component to the physics simulation. Enabling registers its WheelState and
 * disabling withdraws it; in between, the queries read what the latest step left in that state.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/simulation/simulation.h"

namespace engine {

WheelCollider::WheelCollider() : state(std::make_unique<physics::WheelState>(*this)) { callOrder = kEngineOrder; }

WheelCollider::~WheelCollider() = default;

void WheelCollider::SetSubSteps(float speedThreshold, int below, int above) {
  constexpr int kMost = 100;
  if (const Ref<Body> body = AttachedBody()) {
    // Stored on the body, so the last call from any of its wheels wins; without a body the call
    // does nothing.
    body->State().subSteps = {speedThreshold, Clamp(below, 1, kMost), Clamp(above, 1, kMost)};
  }
}

float WheelCollider::Rpm() const { return static_cast<float>(state->spin) * 60 / (2 * kPi); }

bool WheelCollider::IsGrounded() const { return state->hit && state->hit->collider; }

std::optional<WheelHit> WheelCollider::GroundHit() const { return IsGrounded() ? state->hit : std::nullopt; }

Pose WheelCollider::WorldPose() const {
  const Ref<Body> body = AttachedBody();
  const Quat upright = body ? body->Rotation() : Rotation();
  const float fraction = body && body->IsInterpolated() && !clocks::InStep() ? clocks::StepFraction() : 1;
  // Before the first step there is no measured drop, so the rest position stands in: a travel of
  // 0.25 and a restPosition of 0.5 give 0.125.
  const float drop =
      state->drop ? Lerp(state->previousDrop, *state->drop, fraction) : state->Travel() * (1 - restPosition);
  const float angle = Lerp(state->previousAngle, state->angle, fraction);
  return {state->Top() + upright * kDown * drop, upright * AngleAxis(steerAngle, kUp) * AngleAxis(angle, kRight)};
}

Ref<Body> WheelCollider::AttachedBody() const { return physics::NearestBody(&Object()); }

void WheelCollider::WhenEnabled() { physics::Simulation::Current().wheels.Add(*state); }

void WheelCollider::WhenDisabled() {
  physics::Simulation::Current().wheels.Remove(*state);
  // A sleeping body would otherwise go on hanging where this wheel had held it up.
  if (const Ref<Body> body = AttachedBody()) body->Wake();
  state->hit.reset();
  state->spin = state->angle = 0;
}

}  // namespace engine
