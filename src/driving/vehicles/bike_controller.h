#pragma once

#include "driving/vehicles/car_controller.h"

namespace game {

struct BikeConfig {
  Curve SpeedRollAngle{};    // the roll to aim for, over speed times the share of steering; negative leans right
  Curve RollAngualrLimit{};  // the fastest roll in radians a second, over the error in degrees
  float MaxHeightDiffWheelsForChangeCom = 1;  // with one wheel this far above the other, leaning no longer helps
  // Radians a second, added on each step.
  float MaxPitchAngularInAir = 0.02f;
  float MaxYawAngularInAir = 0.02f;
  float TargetReverseSpeed = 3;  // m/s
};

// A motorbike: a car on two wheels, front first, that holds itself up and leans into turns. The rider shifts its
// weight, steers it in the air and walks it backwards. With a wheel gone it falls over.
class BikeController : public CarController {
 public:
  using BikeConfig = game::BikeConfig;

  BikeConfig Bike;
  Ref<SceneObject> Handlebar;
  Ref<SceneObject> FrontFork;
  Ref<SceneObject> RearFork;
  Ref<SceneObject> RearForkParent;  // made at creation when empty
  // The centre of mass while leaning; directly under the root.
  Ref<SceneObject> FrontComPosition;
  Ref<SceneObject> RearComPosition;

  Ref<Drosk::Wheel> FrontWheel() const { return ElementOr(Wheels, 0); }
  Ref<Drosk::Wheel> RearWheel() const { return ElementOr(Wheels, 1); }
  // Degrees; positive when its right side is raised.
  float Roll() const;

  // Also lifts any block on its control.
  void ResetVehicle() override;

 protected:
  void WhenCreated() override;
  void EachStep() override;
  void AfterMovement() override;

 private:
  float TargetRoll() const;
  void Lean(const ICarControl& rider);
  Vec3 LeaningCenterOfMass(float pitch) const;
  void WalkBackwards();
  void Balance();

  Quat HandlebarAwakeRotation;
  Vec3 FrontForkAwakePosition;
  Quat RearForkAwakeLockRotation;
  float AdditionalPitchAngular = 0;
  float AdditionalYawAngular = 0;
};

}  // namespace game
