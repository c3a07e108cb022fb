/*
 * Turns the driver's steering and the car's slide into one angle for the steering wheels. In a
 * moderate slide it adds counter-steer and nudges the body's yaw; in a standing burnout it sets
 * the yaw outright. The angle then moves towards its target at a rate that depends on the slide
 * and on which way the wheels last moved.
 */
#include "driving/vehicles/car_controller.h"
#include "driving/wheels/wheel.h"

namespace game {
namespace {

constexpr float kLeastSlideForHelp = 0.001f;   // degrees
constexpr float kFullHandBrakeHelpSpeed = 30;  // m/s
constexpr float kBurnoutSpinFactor = 5;

}  // namespace

void CarController::SetUpSteering() {
  for (Drosk::Wheel& wheel : Alive(Wheels)) {
    if (!wheel.IsSteeringWheel()) continue;
    SteeringWheels.push_back(wheel);
    // Taken by size, so a wheel with a negative factor counts as much as one with a positive
    // factor.
    WheelMaxSteerAngle = std::max(WheelMaxSteerAngle, std::abs(wheel.SteerPercent));
  }
}

void CarController::RunSteering() {
  const float slide = std::abs(VelocityAngle);
  const float lock = Steer.MaxSteerAngle;
  const bool driftHelp = slide > kLeastSlideForHelp && slide < Steer.MaxVelocityAngleForHelp &&
                         CurrentSpeed > Steer.MinSpeedForHelp && _CurrentGear > kNeutral;
  float counterSteer = 0;
  if (driftHelp) {
    if (Drosk::AnyGrounded(SteeringWheels)) HelpAngularVelocity();
    // At an intensity of 0.8 a slide of 10 degrees gives 8 of counter-steer, while 40 would give
    // 32 and is cut to a lock of 25.
    counterSteer = Clamp(VelocityAngle * Steer.HelpDriftIntensity, -lock, lock);
  } else if (CurrentSpeed < Steer.MinSpeedForHelp && CurrentAcceleration > 0 && CurrentBrake > 0) {
    SpinInBurnout();
  }

  const float limit = Steer.SteerLimitCurve.Evaluate(CurrentSpeed);
  const bool limited = Steer.EnableSteerLimit && CurrentSpeed >= kStandingSpeed && slide < kSideways;
  // The limit narrows only the driver's share. With a lock of 25, a limit of 0.4 and full
  // steering, that share is 10, and 8 of counter-steer makes 18.
  const float target = Clamp(counterSteer + HorizontalControl() * lock * (limited ? limit : 1), -lock, lock);
  const float rate = limit * SteerRate(driftHelp);
  // Stored after SteerRate has run, which needs the previous angle to tell which way the wheels
  // moved on the last step.
  PrevSteerAngle = CurrentSteerAngle;
  CurrentSteerAngle = MoveTowards(CurrentSteerAngle, target, rate * clocks::Delta());
  for (Drosk::Wheel& wheel : Alive(SteeringWheels)) wheel.SetSteerAngle(CurrentSteerAngle);
}

float CarController::SteerRate(bool driftHelp) const {
  // With the slide at 5 degrees, a move from 10 to 8 counts as towards it, and so does one from 1
  // to 3. A move from 8 to 10 does not.
  const bool towardsSlide = (PrevSteerAngle > CurrentSteerAngle && CurrentSteerAngle > VelocityAngle) ||
                            (PrevSteerAngle < CurrentSteerAngle && CurrentSteerAngle < VelocityAngle);
  const Curve& rate =
      !driftHelp || towardsSlide ? Steer.SteerChangeSpeedToVelocity : Steer.SteerChangeSpeedFromVelocity;
  return rate.Evaluate(std::abs(VelocityAngle - CurrentSteerAngle));
}

void CarController::HelpAngularVelocity() {
  const float steering = HorizontalControl();
  Vec3 spin = RB->AngularVelocity();
  // A negative product means that the driver steers against the present yaw.
  const Curve& intensity = steering * spin.y < 0 ? Steer.OppositeChangeIntensity : Steer.PositiveChangeIntensity;
  spin.y +=
      Steer.AngularHelperCurve.Evaluate(std::abs(VelocityAngle)) * steering * intensity.Evaluate(std::abs(spin.y));
  // Comes on top of the help above and reads the yaw rate that this has already changed. At 15 m/s
  // it has half its strength.
  if (InHandBrake()) {
    spin.y += Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(spin.y)) * steering *
              Clamp01(CurrentSpeed / kFullHandBrakeHelpSpeed);
  }
  RB->SetAngularVelocity(spin);
}

void CarController::SpinInBurnout() {
  Vec3 spin = RB->AngularVelocity();
  // The old yaw rate only picks the point on the curve and is then replaced, so centred steering
  // stops the spin.
  spin.y = Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(spin.y)) * HorizontalControl() * kBurnoutSpinFactor;
  RB->SetAngularVelocity(spin);
}

}  // namespace game
