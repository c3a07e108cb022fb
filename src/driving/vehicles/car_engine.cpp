/*
 * Turns the pedals and the speed of the drive wheels into engine speed, load and a torque factor,
 * which the transmission uses later in the same step. The engine either follows the wheels, revs
 * freely or is held down by the limiter. Turbo and boost run after the engine speed is settled,
 * and act only through the torque factor.
 */
#include "driving/common/action_extentions.h"
#include "driving/vehicles/car_controller.h"
#include "driving/wheels/wheel.h"
#include "engine/core/random.h"

namespace game {
namespace {

constexpr float kThousandsPerRPM = 0.001f;
constexpr float kFreeRevvingLead = 1000;  // RPM that an unloaded engine aims above its own speed
constexpr float kFullLoadLag = 300;       // RPM behind its target
constexpr float kLeastThrottleToRev = 0.1f;
constexpr float kLeastThrottleForTurbo = 0.2f;

}  // namespace

float CarController::EngineHealth() const { return EngineDamageableObject ? EngineDamageableObject->HealthPercent : 1; }

// At full turbo pressure with a share of 0.2, and boost with a share of 1, the curve's value is
// multiplied by 1.2 and by 2, so by 2.4. An engine speed of 3500 reads the curve at 3.5.
float CarController::CurrentMotorTorque() const {
  const float turbo = 1 + CurrentTurbo * Engine.TurboAdditionalTorque;
  const float boost = InBoost ? 1 + Engine.BoostAdditionalPower : 1;
  return Engine.MotorTorqueFromRpmCurve.Evaluate(EngineRPM * kThousandsPerRPM) * turbo * boost;
}

void CarController::PlayBackfireWithProbability(float probability) {
  if (Random().Chance(probability)) ActionExtentions::SafeInvoke(BackFireAction);
}

void CarController::RunEngine() {
  ReadPedals();
  if (InCutOff) RunCutOff();
  EngineLoad = 0;
  // Asked again because RunCutOff may just have ended the cut-off, in which case the engine
  // follows the wheels at once. During a cut-off the load stays 0.
  if (!InCutOff) FollowWheels();
  if (EngineRPM >= Engine.CutOffRPM) {
    PlayBackfireWithProbability();
    InCutOff = true;
    CutOffTimer = Engine.CutOffTime;
  }
  if (Engine.EnableTurbo) RunTurbo();
  RunBoost();
}

void CarController::ReadPedals() {
  const ICarControl* driver = Driver();
  CurrentAcceleration = driver ? driver->Acceleration() : 0;
  CurrentBrake = driver ? driver->BrakeReverse() : 0;
  // Swapped before the engine's health is applied, so that damage weakens whichever pedal is
  // driving and not the brake.
  if (Gearbox.AutomaticGearBox && _CurrentGear < kNeutral) std::swap(CurrentAcceleration, CurrentBrake);
  CurrentAcceleration *= EngineHealth();
}

void CarController::RunCutOff() {
  if (CutOffTimer <= 0) {
    InCutOff = false;
    EngineRPM = Engine.TargetCutOffRPM;
  } else {
    CutOffTimer -= clocks::Delta();
    EngineRPM = Lerp(EngineRPM, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast * clocks::Delta());
  }
}

void CarController::FollowWheels() {
  const float wheelRPM = MeanDriveWheelRPM();
  // True in neutral, at a standstill and when the wheels turn against the gear. Full throttle at
  // 3000 RPM then aims for 4000, and a closed throttle for idle. Otherwise wheels at 500 RPM
  // through a ratio of 8 ask for 4000. The hand brake ties the engine to the wheels even when they
  // are locked.
  const bool revsFreely = wheelRPM * _CurrentGear <= 0 && !InHandBrake();
  TargetRPM =
      revsFreely ? (EngineRPM + kFreeRevvingLead) * CurrentAcceleration : std::abs(wheelRPM * GearRatio(_CurrentGear));
  TargetRPM = Clamp(TargetRPM, MinRPM(), MaxRPM());

  const bool speedsUp = std::abs(CurrentAcceleration) > kLeastThrottleToRev && TargetRPM > EngineRPM;
  const float rate = speedsUp ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
  // Taken before the engine speed moves. A target 150 RPM above it gives half the throttle as
  // load; a target below it gives a negative load.
  EngineLoad = Clamp((TargetRPM - EngineRPM) / kFullLoadLag, -1.f, 1.f) * CurrentAcceleration;
  EngineRPM = Lerp(EngineRPM, TargetRPM, rate * clocks::Delta());
}

float CarController::MeanDriveWheelRPM() const {
  float sum = 0;
  int count = 0;
  for (const Drosk::Wheel& wheel : Alive(DriveWheels)) {
    if (!wheel.IsEnabled()) continue;
    sum += wheel.RPM();
    ++count;
  }
  // With no usable drive wheel there is nothing to divide by, and the idle speed stands in for the
  // wheels' speed.
  return count > 0 ? sum / count : MinRPM();
}

void CarController::RunTurbo() {
  const float revs = Clamp01(Ratio(EngineRPM, Engine.CutOffRPM));
  const float target = !InChangeGear() && CurrentAcceleration >= kLeastThrottleForTurbo ? revs : 0;
  // Pressure builds more slowly at low revs: at 3400 of 6800 RPM it aims for 0.5 at half the
  // increase speed. A gear change or a light throttle lets it fall at the full decrease speed.
  const float rate = CurrentTurbo < target ? revs * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
  CurrentTurbo = Lerp(CurrentTurbo, target, rate * clocks::Delta());
}

void CarController::RunBoost() {
  InBoost = Engine.EnableBoost && BoostAmount > 0 && Driver() && Driver()->Boost();
  // Stopping at exactly 0 ends the boost on the next step.
  if (InBoost) BoostAmount = std::max(BoostAmount - clocks::Delta(), 0.f);
}

}  // namespace game
