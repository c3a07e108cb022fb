#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// Turns an error along one axis into a control input. It has no time step: it advances once for each SetError.
struct PIDController {
  float proportionalCoefficient = 0.01f;
  float integralCoefficient = 0;
  float derivativeCoefficient = 0;

  float proportionalValue = 0, integralValue = 0, derivativeValue = 0;
  float integralInfluence = 1;

  void SetError(float error, float errorRate);
  void SetIntegralInfluence(float influence) { integralInfluence = influence; }
  float GetControlValue() const { return proportionalValue + integralInfluence * integralValue + derivativeValue; }
};

// A controller for each axis.
struct PIDController3D {
  enum class Axis { X, Y, Z };

  PIDController controllerXAxis{}, controllerYAxis{}, controllerZAxis{};

  void SetError(Axis axis, float error, float errorRate) { (this->*Member(axis)).SetError(error, errorRate); }
  void SetErrors(Vec3 errors, Vec3 errorRates);
  void SetIntegralInfluence(Axis axis, float influence) { (this->*Member(axis)).SetIntegralInfluence(influence); }
  void SetIntegralInfluence(float influence);
  float GetControlValue(Axis axis) const { return (this->*Member(axis)).GetControlValue(); }
  Vec3 GetControlValues() const;

 private:
  static PIDController PIDController3D::*Member(Axis axis);
};

// The controllers of a ship's pilot: pitch, yaw and roll, and right, up and forward.
struct ShipPIDController {
  using Axis = PIDController3D::Axis;

  PIDController3D steeringPIDController{}, movementPIDController{};

  void SetSteeringError(Axis axis, float error, float rate) { steeringPIDController.SetError(axis, error, rate); }
  void SetSteeringIntegralInfluence(float influence) { steeringPIDController.SetIntegralInfluence(influence); }
  Vec3 GetSteeringControlValues() const { return steeringPIDController.GetControlValues(); }

  void SetMovementError(Axis axis, float error, float rate) { movementPIDController.SetError(axis, error, rate); }
  void SetMovementIntegralInfluence(float influence) { movementPIDController.SetIntegralInfluence(influence); }
  Vec3 GetMovementControlValues() const { return movementPIDController.GetControlValues(); }
};

}  // namespace game::Ulvard::Terrolan
