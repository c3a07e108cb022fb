/*
 * Turns errors into control inputs, one controller per axis. SetError stores three terms that
 * GetControlValue later sums, so errors must be set before the control values are read.
 */
#include "combat/ai/pid_controller.h"

namespace game::Ulvard::Terrolan {

void PIDController::SetError(float error, float errorRate) {
  proportionalValue = proportionalCoefficient * error;
  // The stored sum stays within -1..1, so a lasting error cannot build it up without end: 0.9 plus
  // a step of 0.3 becomes 1. An influence of 0 freezes the sum.
  integralValue = Clamp(integralValue + integralInfluence * integralCoefficient * error, -1.f, 1.f);
  derivativeValue = derivativeCoefficient * errorRate;
}

PIDController PIDController3D::*PIDController3D::Member(Axis axis) {
  if (axis == Axis::X) return &PIDController3D::controllerXAxis;
  return axis == Axis::Y ? &PIDController3D::controllerYAxis : &PIDController3D::controllerZAxis;
}

void PIDController3D::SetErrors(Vec3 errors, Vec3 errorRates) {
  controllerXAxis.SetError(errors.x, errorRates.x);
  controllerYAxis.SetError(errors.y, errorRates.y);
  controllerZAxis.SetError(errors.z, errorRates.z);
}

void PIDController3D::SetIntegralInfluence(float influence) {
  for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) SetIntegralInfluence(axis, influence);
}

Vec3 PIDController3D::GetControlValues() const {
  return {controllerXAxis.GetControlValue(), controllerYAxis.GetControlValue(), controllerZAxis.GetControlValue()};
}

}  // namespace game::Ulvard::Terrolan
