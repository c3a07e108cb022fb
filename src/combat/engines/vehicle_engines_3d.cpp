/*
 * Flies a body by the inputs it is given. EachFrame charges for the boost and cancels it when a
 * cost can't be met; EachStep then turns the inputs that remain into torque and force. The body
 * has to exist before WhenCreated looks it up.
 */
#include "combat/engines/vehicle_engines_3d.h"

#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {
namespace {

constexpr float kBoostThreshold = 0.5f;

}  // namespace

void VehicleEngines3D::FillFromHierarchy() {
  constexpr float kDrag = 3, kAngularDrag = 4;
  m_rigidbody = Object().GetOrAdd<Body>();
  m_rigidbody->SetUsesGravity(false);
  m_rigidbody->SetMass(1);
  m_rigidbody->SetDrag(kDrag);
  m_rigidbody->SetAngularDrag(kAngularDrag);
}

void VehicleEngines3D::WhenCreated() { m_rigidbody = Get<Body>(); }

void VehicleEngines3D::SetRigidbodyKinematic(bool kinematic) { m_rigidbody->SetKinematic(kinematic); }

void VehicleEngines3D::SetBoostInputs(Vec3 inputs) {
  // Asking a handler can empty a low tank, so they are not asked unless boost is wanted.
  const bool affordable =
      inputs != kZero &&
      std::ranges::all_of(boostResourceHandlers, [](const ResourceHandler& cost) { return cost.Ready(); });
  // One cost that isn't ready refuses the whole boost. With no handlers, all_of is true and boost
  // is free.
  Engines::SetBoostInputs(affordable ? inputs : kZero);
}

Vec3 VehicleEngines3D::GetDefaultMaxSpeedByAxis(bool withBoost) const {
  const Vec3 forces = withBoost ? maxMovementForces + maxBoostForces : maxMovementForces;
  return {GetSpeedFromForce(forces.x), GetSpeedFromForce(forces.y), GetSpeedFromForce(forces.z)};
}

float VehicleEngines3D::GetSpeedFromForce(float force) const {
  // The speed at which drag balances the force: 400 N with a mass of 1 and a drag of 3 gives about
  // 133 m/s.
  return Ratio(force, m_rigidbody->Mass() * m_rigidbody->Drag());
}

void VehicleEngines3D::EachFrame() {
  if (boostInputs == kZero) return;
  for (const ResourceHandler& cost : boostResourceHandlers) {
    if (cost.Ready()) {
      cost.Implement();
    } else {
      // Ends the boost on all axes until SetBoostInputs is called again.
      boostInputs = kZero;
    }
  }
}

void VehicleEngines3D::EachStep() {
  if (!EnginesActivated()) return;
  m_rigidbody->AddTorque(Rotation() * (SteeringCoefficient() * steeringInputs * maxSteeringForces),
                         ForceMode::Acceleration);
  // At a speed of 5 and a step of 0.02 s, a tenth of the gap to the wanted force is closed.
  currentMovementForcesByAxis =
      Lerp(currentMovementForcesByAxis, WantedForces(), movementInputResponseSpeed * clocks::Delta());
  m_rigidbody->AddForce(Rotation() * currentMovementForcesByAxis);
}

float VehicleEngines3D::SteeringCoefficient() const {
  if (boostInputs.z > kBoostThreshold) return boostSteeringCoefficient;
  const float topSpeed = GetCurrentMaxSpeedByAxis(false).z;
  // Without any forward thrust there is no top speed to divide by, so steering keeps its full
  // strength.
  if (Approximately(topSpeed, 0)) return 1;
  return steeringBySpeedCurve.Evaluate(std::min(std::abs(m_rigidbody->Velocity().z / topSpeed), 1.f));
}

Vec3 VehicleEngines3D::WantedForces() const {
  Vec3 forces = movementInputs * maxMovementForces;
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    // Boost is all or nothing: 0.6 gives the full boost force, while 0.5 or a negative input
    // leaves the normal thrust.
    if (boostInputs[axis] > kBoostThreshold) forces[axis] = maxBoostForces[axis];
  }
  return forces;
}

}  // namespace game::Ulvard::Terrolan
