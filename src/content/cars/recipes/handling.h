#pragma once

#include "content/cars/models/bodywork.h"

namespace engine {
class WheelCollider;
}

namespace game {
class CarController;
}

namespace content {

// How a vehicle feels, in a driver's terms. The gears, curves, springs and tyres are worked out from it.
struct Handling {
  float mass;                              // kg
  Vec3 centerOfMass;                       // the lower it is, the harder the vehicle is to tip over
  float pull = 0;                          // m/s each second, in first gear at the peak of torque
  float firstGearSpeed = 0, topSpeed = 0;  // m/s at the limiter
  int gears = 5;
  float redline = 7000;  // RPM
  bool turbo = false;
  float boostTime = 0;    // seconds
  float grip = 1.2f;      // in g, on asphalt
  float rearGrip = 1.1f;  // a factor on it sideways; the lower, the livelier the tail
  float brakes = 0.9f;    // the share of the grip that they use
  float travel = 0.2f;    // metres of suspension
  float bounce = 1.9f;    // Hz
  float lock = 46;        // degrees
};

void TuneCar(CarController& car, const Handling& handling, const Bodywork& body);
void TuneWheel(WheelCollider& wheel, const Handling& handling, const Bodywork& body, const Axle& axle);
float BrakeTorque(const Handling& handling, const Bodywork& body, const Axle& axle);

}  // namespace content
