#pragma once

#include <vector>

#include "app/game.h"
#include "engine/core/curve.h"

// The tuning of a car. No curve has a default: an empty one is 0 everywhere.
namespace game {

struct EngineConfig {
  float MaxMotorTorque = 150;       // N m, shared by the drive wheels
  Curve MotorTorqueFromRpmCurve{};  // a factor, over thousands of RPM
  float MaxRPM = 7000;
  float MinRPM = 700;
  // How fast the engine's speed follows the wheels', per second: while accelerating, and otherwise.
  float RPMEngineToRPMWheelsFast = 15;
  float RPMEngineToRPMWheelsSlow = 4;

  // At CutOffRPM the limiter drops the engine to TargetCutOffRPM for CutOffTime seconds.
  float CutOffRPM = 6800;
  float TargetCutOffRPM = 6400;
  float CutOffTime = 0.1f;

  bool EnableTurbo = false;
  float TurboIncreaseSpeed = 3;
  float TurboDecreaseSpeed = 10;
  float TurboAdditionalTorque = 0.2f;  // a share, at full pressure

  bool EnableBoost = false;
  float BoostAmount = 2;           // seconds, for the car's whole life
  float BoostAdditionalPower = 1;  // a share

  float ProbabilityBackfire = 0.2f;  // at each cut-off and up-shift
  float RPMToNextGear = 6500;
  float RPMToPrevGearDiff = 500;  // a down-shift must leave the engine this far below RPMToNextGear
};

struct SteerConfig {
  float MaxSteerAngle = 25;
  bool EnableSteerLimit = true;
  Curve SteerLimitCurve{};  // a factor on the lock and on the steering rate, over m/s
  // Degrees a second, over the angle between the wheels and the slide: turning towards the slide, and away from it.
  Curve SteerChangeSpeedToVelocity{};
  Curve SteerChangeSpeedFromVelocity{};

  // Drift help counter-steers below this slide angle and above this speed, by so many degrees for each of slide.
  float MaxVelocityAngleForHelp = 120;
  float MinSpeedForHelp = 1.5f;
  float HelpDriftIntensity = 0.8f;

  // Yaw help, in radians a second added on each step at full steering input.
  Curve HandBrakeAngularHelpCurve{};  // over the yaw rate in a burnout, and over its negative with the hand brake
  Curve AngularHelperCurve{};         // over the slide angle
  // Factors on AngularHelperCurve, over the yaw rate: steering with the yaw, and against it.
  Curve PositiveChangeIntensity{};
  Curve OppositeChangeIntensity{};
};

struct GearboxConfig {
  float ChangeUpGearTime = 0.3f;
  float ChangeDownGearTime = 0.2f;
  bool AutomaticGearBox = true;
  float MaxForwardSlipToBlockChangeGear = 0.5f;
  std::vector<float> GearsRatio{};  // first gear first
  float MainRatio = 0;
  float ReversGearRatio = 0;  // positive
};

}  // namespace game
