/*
 * Carries the engine's torque through the current gear to the drive wheels and changes gear.
 * Torque goes out before shifting, so a gear chosen now reaches the wheels on the next step. A
 * timed shift cuts the torque and refuses further shifts until it ends, while moves made straight
 * through SetCurrentGear, such as those out of neutral, take no time.
 */
#include "driving/common/action_extentions.h"
#include "driving/vehicles/car_controller.h"
#include "driving/wheels/wheel.h"

namespace game {
namespace {

constexpr float kOverspeedMargin = 400;  // engine RPM by which a wheel may run ahead before it is held back
constexpr float kStallMargin = 10;       // RPM below idle at which first gear drops out

}  // namespace

void CarController::SetCurrentGear(int gear) {
  // The new gear is stored before the signal goes out, so listeners already read it from the car.
  // Choosing the present gear again sends nothing.
  if (std::exchange(_CurrentGear, gear) != gear) ActionExtentions::SafeInvoke(OnChangeGearAction, gear);
}

void CarController::NextGear() {
  if (InChangeGear() || _CurrentGear >= TopGear()) return;
  SetCurrentGear(_CurrentGear + 1);
  ChangeGearTimer = Gearbox.ChangeUpGearTime;
  PlayBackfireWithProbability();
}

void CarController::PrevGear() {
  if (InChangeGear() || _CurrentGear <= kReverse) return;
  SetCurrentGear(_CurrentGear - 1);
  ChangeGearTimer = Gearbox.ChangeDownGearTime;
}

void CarController::SetUpTransmission() {
  // Reverse sits at index 0, neutral at 1 and first gear at 2, which GearRatio relies on. A main
  // ratio of 4 with 3 for reverse and 3.5 for first gives -12, 0 and 14; the negative one turns
  // the torque round.
  AllGearsRatio = {-Gearbox.ReversGearRatio * Gearbox.MainRatio, 0};
  for (const float ratio : Gearbox.GearsRatio) AllGearsRatio.push_back(ratio * Gearbox.MainRatio);

  Refs<Drosk::Wheel> driven = Wheels;
  std::erase_if(driven, [](Ref<Drosk::Wheel> wheel) { return !wheel || !wheel->DriveWheel; });
  // When no wheel is marked as driven, DriveWheels keeps what it already held.
  if (!driven.empty()) DriveWheels = std::move(driven);
}

void CarController::RunTransmission() {
  DriveTheWheels();
  if (InChangeGear()) ChangeGearTimer -= clocks::Delta();
  if (!InChangeGear() && Gearbox.AutomaticGearBox) ShiftAutomatically();
}

void CarController::DriveTheWheels() {
  const float ratio = GearRatio(_CurrentGear);
  const float torque = InChangeGear() ? 0 : CurrentAcceleration * CurrentMotorTorque() * MaxMotorTorque * ratio;
  const float matchingRPM = Ratio(EngineRPM, ratio);
  // At 4000 RPM and a ratio of 10 the wheels match at 400 and may reach 440. One at 660 is 1.5
  // times that, so it gets the torque times -0.5 and is held back. A wheel turning against the
  // gear gets the full torque.
  const float allowedRPM = std::abs(matchingRPM) + std::abs(Ratio(kOverspeedMargin, ratio));
  for (Drosk::Wheel& wheel : Alive(DriveWheels)) {
    const bool turnsWithEngine = matchingRPM != 0 && matchingRPM * wheel.RPM() >= 0;
    const float overspeed = turnsWithEngine ? std::abs(wheel.RPM()) / allowedRPM : 0;
    wheel.SetMotorTorque(overspeed >= 1 ? torque * (1 - overspeed) : torque);
  }
}

void CarController::ShiftAutomatically() {
  if (WantsNextGear()) {
    NextGear();
  } else if (WantsPrevGear()) {
    PrevGear();
  }

  if (_CurrentGear == kNeutral) {
    if (CurrentBrake > 0) {
      SetCurrentGear(kReverse);
    } else if (CurrentAcceleration > 0) {
      SetCurrentGear(kFirstGear);
    }
    // Must leave here: when the brake has just chosen reverse, the pedals are not swapped until
    // the next step, so the acceleration can still be 0 and the test below would go straight back
    // to neutral.
    return;
  }

  float totalRPM = 0;
  for (const Drosk::Wheel& wheel : Alive(DriveWheels)) totalRPM += wheel.RPM();
  // In reverse, wheels that no longer turn backwards also count as stopped.
  const bool hasStopped = (_CurrentGear < kNeutral && totalRPM >= 0) || CurrentSpeed < kStandingSpeed;
  if (hasStopped && Approximately(CurrentAcceleration, 0)) SetCurrentGear(kNeutral);
}

bool CarController::WantsNextGear() const {
  if (EngineRPM <= Engine.RPMToNextGear || _CurrentGear < kNeutral || _CurrentGear >= TopGear()) return false;
  // A spinning wheel raises the revs without the road speed to match, so one slipping drive wheel
  // is enough to hold the gear.
  const auto slips = [this](Ref<Drosk::Wheel> wheel) {
    return wheel && wheel->CurrentForwardSlip > Gearbox.MaxForwardSlipToBlockChangeGear;
  };
  return Drosk::AnyGrounded(DriveWheels) && std::ranges::none_of(DriveWheels, slips);
}

bool CarController::WantsPrevGear() const {
  if (_CurrentGear < kFirstGear || (_CurrentGear == kFirstGear && EngineRPM + kStallMargin > MinRPM())) return false;
  // From a ratio of 8 down to 12, 3000 RPM becomes 4500, and with the margin of 500 it stays below
  // 6500, so the shift is allowed. Right after an up-shift at 6500 the same sum gives 7000, which
  // keeps the gearbox from shifting straight back.
  const float rpmAfterShift = Ratio(EngineRPM, GearRatio(_CurrentGear)) * GearRatio(_CurrentGear - 1);
  return rpmAfterShift + Engine.RPMToPrevGearDiff < Engine.RPMToNextGear;
}

}  // namespace game
