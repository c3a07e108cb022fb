#pragma once

#include "combat/engines/engines.h"
#include "combat/resources/resource_handler.h"
#include "engine/core/curve.h"

namespace engine {
class Body;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Turns the inputs into thrust and torque on the body beside it, whose drag sets the top speed. Boost replaces the
// thrust of its axis, for as long as its costs can be paid.
class VehicleEngines3D : public Engines {
 public:
  Vec3 maxMovementForces{400, 400, 400};            // N
  Vec3 maxSteeringForces{16, 16, 25};               // rad/s², whatever the mass
  Vec3 maxBoostForces{800, 800, 800};               // N
  float movementInputResponseSpeed = 5;             // per second
  Curve steeringBySpeedCurve = Curve::Constant(1);  // over 0..1 of the top speed
  float boostSteeringCoefficient = 1;
  std::vector<ResourceHandler> boostResourceHandlers;

  // Finds or adds the body, and makes it a spacecraft's: no gravity, mass 1, drag 3 and angular drag 4.
  virtual void FillFromHierarchy();

  void SetBoostInputs(Vec3 inputs) override;
  virtual void SetRigidbodyKinematic(bool kinematic);

  Vec3 GetDefaultMaxSpeedByAxis(bool withBoost) const override;
  Vec3 GetCurrentMaxSpeedByAxis(bool withBoost) const override {
    return VehicleEngines3D::GetDefaultMaxSpeedByAxis(withBoost);
  }
  virtual float GetSpeedFromForce(float force) const;
  Vec3 GetCurrentMaxSteeringForces() const { return maxSteeringForces; }
  Vec3 GetCurrentMaxMovementForces() const { return maxMovementForces; }
  Vec3 GetCurrentMaxBoostForces() const { return maxBoostForces; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void EachStep() override;

  Ref<Body> m_rigidbody;

 private:
  float SteeringCoefficient() const;
  Vec3 WantedForces() const;

  Vec3 currentMovementForcesByAxis;
};

}  // namespace game::Ulvard::Terrolan
