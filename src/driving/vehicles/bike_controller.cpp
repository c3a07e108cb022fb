/*
 * Runs on top of the car's own step: once that is done and both wheels are alive, it shifts the
 * rider's weight, walks the bike back in reverse and then sets the body's spin. Lean leaves its
 * pitch and yaw in fields that Balance adds in the same step, so it has to come first. The
 * handlebar and forks are only posed, after movement, from rest poses stored at creation.
 */
#include "driving/vehicles/bike_controller.h"

#include "app/extensions.h"
#include "driving/wheels/wheel.h"

namespace game {
namespace {

constexpr float kReverseAcceleration = 5;  // m/s each second
constexpr float kReleaseTorque = -0.001f;  // just enough to end a wheel's standstill hold
constexpr float kForkFollow = 0.5f;        // share of the way, each frame

bool IsAlive(Ref<Drosk::Wheel> wheel) { return wheel && !wheel->IsDead(); }

}  // namespace

// Compares the bike's right side with a level one. Flipping the heading when the bike is upside
// down keeps the roll near 0 through a loop, and makes a lean of 100 degrees read as 80.
float BikeController::Roll() const {
  const Vec3 heading = VectorExtentions::ZeroHeight(Object().Forward()) * Sign(Object().Up().y);
  const Vec3 levelRight = Normalized(Cross(kUp, heading));
  return Angle(levelRight, Object().Right()) * Sign(Object().Right().y);
}

void BikeController::ResetVehicle() {
  CarController::ResetVehicle();
  BlockControl = false;
}

void BikeController::WhenCreated() {
  CarController::WhenCreated();
  // AfterMovement turns the fork, so the aim at the wheel is measured from a parent that does not
  // turn with it.
  if (!RearForkParent) {
    RearForkParent = RearFork->Parent()->AddChild(RearFork->name + "_Parent", RearFork->LocalPosition());
    RearFork->SetParent(RearForkParent);
  }
  HandlebarAwakeRotation = Handlebar->LocalRotation();
  FrontForkAwakePosition = FrontFork->LocalPosition();
  const Vec3 restAim = EulerAngles(LookRotation(-RearFork->PointToLocal(RearWheel()->Position())));
  // A rest aim pitched by 10 degrees is stored as -10, which cancels a live aim of the same pitch
  // and leaves the fork unturned.
  RearForkAwakeLockRotation = Euler(-restAim.x, restAim.y, restAim.z);
}

void BikeController::EachStep() {
  CarController::EachStep();
  // The calls below dereference both wheels, and without Balance nothing holds the bike upright.
  if (!IsAlive(FrontWheel()) || !IsAlive(RearWheel())) return;
  if (CarControl) Lean(*CarControl);
  if (CurrentGear() == kReverse) WalkBackwards();
  Balance();
}

void BikeController::AfterMovement() {
  if (!VehicleIsVisible()) return;
  Handlebar->SetLocalRotation(HandlebarAwakeRotation * AngleAxis(CurrentSteerAngle, kUp));
  if (IsAlive(FrontWheel())) {
    const Vec3 travel = FrontWheel()->Object().PointToLocal(FrontWheel()->position);
    FrontFork->SetLocalPosition(Lerp(FrontFork->LocalPosition(), FrontForkAwakePosition + travel, kForkFollow));
  }
  if (IsAlive(RearWheel())) {
    const Quat aim = LookRotation(-RearForkParent->PointToLocal(RearWheel()->position));
    RearFork->SetLocalRotation(Lerp(RearFork->LocalRotation(), RearForkAwakeLockRotation * aim, kForkFollow));
  }
}

// With a lock of 25 degrees and a limit of 0.4, steering 5 degrees is half of the 10 allowed, so
// at 20 m/s the curve is read at 10.
float BikeController::TargetRoll() const {
  const float limit = Steer.EnableSteerLimit ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed) : 1;
  return Bike.SpeedRollAngle.Evaluate(CurrentSpeed * Ratio(CurrentSteerAngle, limit * Steer.MaxSteerAngle));
}

void BikeController::Lean(const ICarControl& rider) {
  // Balance adds these fields on every step, so they must return to 0 on the ground or the bike
  // would keep spinning up.
  AdditionalYawAngular = FrontWheel()->IsGrounded() ? 0 : Bike.MaxYawAngularInAir * rider.Horizontal();
  if (VehicleIsGrounded()) {
    RB->SetCenterOfMass(LeaningCenterOfMass(rider.Pitch()));
    AdditionalPitchAngular = 0;
  } else {
    AdditionalPitchAngular = Bike.MaxPitchAngularInAir * rider.Pitch();
  }
}

Vec3 BikeController::LeaningCenterOfMass(float pitch) const {
  // Only the sign of the pitch counts. Leaning back with the front wheel 0.5 m higher and a
  // maximum of 1 m puts the centre of mass halfway from the rear position to the normal one, so a
  // wheelie loses its lift as it rises.
  const float noseUp =
      Ratio(FrontWheel()->Position().y - RearWheel()->Position().y, Bike.MaxHeightDiffWheelsForChangeCom);
  if (pitch < 0) return Lerp(RearComPosition->LocalPosition(), COM->LocalPosition(), noseUp);
  if (pitch > 0) return Lerp(FrontComPosition->LocalPosition(), COM->LocalPosition(), -noseUp);
  return COM->LocalPosition();
}

void BikeController::WalkBackwards() {
  // Replaces the torque that the transmission has just set, as the body's velocity is driven
  // directly here.
  RearWheel()->SetMotorTorque(RearWheel()->RPM() == 0 ? kReleaseTorque : 0);
  const float target = CarControl ? -CarControl->BrakeReverse() * Bike.TargetReverseSpeed : 0;
  Vec3 velocity = Object().DirectionToLocal(RB->Velocity());
  // Sideways and vertical motion stay as they are. From rest, full throttle reaches -3 m/s in 0.6
  // s; without a driver the target is 0 and the bike stops.
  velocity.z = MoveTowards(velocity.z, target, kReverseAcceleration * clocks::Delta());
  RB->SetVelocity(Object().DirectionToWorld(velocity));
}

void BikeController::Balance() {
  const float error = TargetRoll() - Roll();
  const float limit = Bike.RollAngualrLimit.Evaluate(std::abs(error));
  // Roll speed is replaced while pitch and yaw are added to. An error of 10 degrees under a limit
  // of 2 gives 2 radians a second. Yaw is added after the change to world space because it turns
  // about the world's vertical.
  Vec3 spin = Object().DirectionToLocal(RB->AngularVelocity());
  spin.x += AdditionalPitchAngular;
  // Degrees serve as radians a second: so stiff a gain leaves the limit to shape the roll.
  spin.z = Clamp(error, -limit, limit);
  RB->SetAngularVelocity(Object().DirectionToWorld(spin) + kUp * AdditionalYawAngular);
}

}  // namespace game
