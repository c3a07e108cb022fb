#include "content/cars/recipes/handling.h"

#include "driving/vehicles/car_controller.h"
#include "engine/physics/wheel_collider.h"

namespace content {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFinalDrive = 3.6f;
constexpr float kRadiansASecondPerRPM = 2 * kPi / 60;

// While the vehicle brakes at that many g. A trailer has no front axle: its nose rests on the truck.
float MassOnWheel(const Handling& handling, const Bodywork& body, const Axle& axle, float braking = 0) {
  const Axle& front = body.axles.front();
  const int rearAxles = Count(body.axles) - (front.IsFront() ? 1 : 0);
  const float rearZ = (body.axles[Count(body.axles) - rearAxles].z + body.axles.back().z) / 2;
  const float frontZ = front.IsFront() ? front.z : body.shell->bounds.Max().z;
  const float frontShare = InverseLerp(rearZ, frontZ, handling.centerOfMass.z + braking * handling.centerOfMass.y);
  return handling.mass * (axle.IsFront() ? frontShare : (1 - frontShare) / rearAxles) / axle.WheelCount();
}

EngineConfig EngineFor(const Handling& handling, float torque) {
  const float redline = handling.redline, thousands = redline / 1000;
  return {.MaxMotorTorque = torque,
          .MotorTorqueFromRpmCurve =
              Curve::Smooth({{0, 0.7f}, {thousands * 0.3f, 0.85f}, {thousands * 0.65f, 1}, {thousands, 0.85f}}),
          .MaxRPM = redline,
          .MinRPM = redline * 0.11f,
          .CutOffRPM = redline * 0.975f,
          .TargetCutOffRPM = redline * 0.93f,
          .EnableTurbo = handling.turbo,
          .EnableBoost = handling.boostTime > 0,
          .BoostAmount = handling.boostTime,
          .BoostAdditionalPower = 0.7f,
          .RPMToNextGear = redline * 0.91f,
          .RPMToPrevGearDiff = redline * 0.2f};
}

// The gears divide the speeds from first to top evenly.
GearboxConfig GearboxFor(const Handling& handling, float wheelRadius) {
  GearboxConfig gearbox{.ChangeUpGearTime = 0.14f, .ChangeDownGearTime = 0.06f, .MainRatio = kFinalDrive};
  for (int gear = 0; gear < handling.gears; ++gear) {
    const float speed = Lerp(handling.firstGearSpeed, handling.topSpeed, Ratio(gear, handling.gears - 1));
    gearbox.GearsRatio.push_back(handling.redline * kRadiansASecondPerRPM * wheelRadius / speed / kFinalDrive);
  }
  gearbox.ReversGearRatio = gearbox.GearsRatio.front() * 1.1f;
  return gearbox;
}

// At speed, full lock asks for little more than the tyres can give, so that a key held down carves a turn.
Curve LockOverSpeed(const Handling& handling, float wheelbase) {
  constexpr float kFrontSlip = 4;  // degrees
  std::vector<Curve::Point> points;
  for (const float speed : {4.f, 7.f, 10.f, 14.f, 20.f, 30.f, 45.f, 70.f}) {
    const float angle = std::atan(wheelbase * handling.grip * kGravity / Square(speed)) * kRadToDeg + kFrontSlip;
    points.push_back({speed, std::min(angle / handling.lock, 1.f)});
  }
  return Curve::Straight(points);
}

// Once the tail is out, steering into the turn adds yaw up to 25 degrees of slide and takes it away beyond, which is
// what lets a drift be held.
SteerConfig SteeringFor(const Handling& handling, float wheelbase) {
  return {.MaxSteerAngle = handling.lock,
          .SteerLimitCurve = LockOverSpeed(handling, wheelbase),
          .SteerChangeSpeedToVelocity = {{0, 250}, {10, 350}, {40, 900}},
          .SteerChangeSpeedFromVelocity = {{0, 230}, {10, 300}, {40, 500}},
          .HelpDriftIntensity = 1.1f,
          .HandBrakeAngularHelpCurve = {{-1.5f, 0}, {-0.8f, 0.05f}, {0, 0.09f}, {0.01f, 0.3f}},
          .AngularHelperCurve = {{0, 0}, {7, 0.004f}, {15, 0.16f}, {25, 0}, {36, -0.07f}, {60, 0}},
          .PositiveChangeIntensity = {{0, 3}, {0.8f, 0.55f}, {1.8f, 0.05f}},
          .OppositeChangeIntensity = {{0, 1.5f}, {0.5f, 0.3f}, {1.2f, 0.05f}}};
}

}  // namespace

void TuneCar(CarController& car, const Handling& handling, const Bodywork& body) {
  const float radius = body.axles.back().radius;
  car.Gearbox = GearboxFor(handling, radius);
  car.Engine =
      EngineFor(handling, handling.mass * handling.pull * radius / (car.Gearbox.GearsRatio.front() * kFinalDrive));
  car.Steer = SteeringFor(handling, body.axles.front().z - body.axles.back().z);
}

void TuneWheel(WheelCollider& wheel, const Handling& handling, const Bodywork& body, const Axle& axle) {
  constexpr float kDampingRatio = 0.5f;
  const float load = MassOnWheel(handling, body, axle);
  const float frequency = 2 * kPi * handling.bounce;
  wheel.radius = axle.radius;
  wheel.mass = load / 14;
  wheel.suspensionDistance = handling.travel;
  // The wheel's object is where its hub rests.
  wheel.center = kUp * (handling.travel * (1 - wheel.restPosition));
  wheel.spring = load * Square(frequency);
  wheel.damper = 2 * kDampingRatio * load * frequency;
  const float sideGrip = handling.grip * (axle.IsFront() ? 1 : handling.rearGrip);
  wheel.forwardFriction = {0.15f, handling.grip * 1.1f, 0.45f, handling.grip * 0.9f};
  wheel.sidewaysFriction = {0.12f, sideGrip, 0.3f, sideGrip * 0.91f};
}

// Both stop just short of locking, with the weight thrown forward. In a turn the rear brakes alone, which is the hand
// brake, leave too little grip to hold the tail.
float BrakeTorque(const Handling& handling, const Bodywork& body, const Axle& axle) {
  const float braking = handling.grip * handling.brakes;
  return MassOnWheel(handling, body, axle, braking) * kGravity * braking * axle.radius;
}

}  // namespace content
