/*
 * Ties the parts of the car together and runs them in a fixed order on each step. The engine goes
 * first because it reads the pedals, which the transmission, brakes and steering then use; the
 * models come last and show the result. Coupling a trailer is also handled here: overlaps with a
 * connector note which trailer is in reach, and a later call couples or drops it.
 */
#include "driving/vehicles/car_controller.h"

#include "driving/common/action_extentions.h"
#include "driving/vehicles/trailer_controller.h"
#include "driving/wheels/wheel.h"

namespace game {
namespace {

constexpr float kFullFanSpeed = 1000;   // degrees a step
constexpr float kFanAcceleration = 10;  // degrees a step, each second

}  // namespace

bool CarController::InHandBrake() const {
  const ICarControl* driver = Driver();
  return driver && driver->HandBrake();
}

float CarController::HorizontalControl() const {
  const ICarControl* driver = Driver();
  return driver ? driver->Horizontal() : 0;
}

void CarController::ResetVehicle() {
  VehicleController::ResetVehicle();
  EngineRPM = MinRPM();
  SetCurrentGear(kNeutral);
}

void CarController::TryConnectDisconnectTrailer() {
  // A coupled trailer is dropped before a near one is considered. NearestTrailer is kept, so the
  // next call can couple the same trailer again.
  if (ConnectedTrailer) {
    ConnectedTrailer->ConnectVehicle(nullptr);
    ConnectedTrailer = nullptr;
  } else if (NearestTrailer) {
    ConnectedTrailer = NearestTrailer;
    ConnectedTrailer->ConnectVehicle(*this);
  } else {
    return;
  }
  ActionExtentions::SafeInvoke(OnConnectTrailer);
}

void CarController::SetActivePlayerModel(bool active) {
  if (playerModel) playerModel->SetActive(active);
}

void CarController::WhenCreated() {
  VehicleController::WhenCreated();
  if (!CarControl) CarControl = Get<ICarControl>();
  SetUpTransmission();
  // Needs the drive wheels that SetUpTransmission has just collected: 150 N m over two of them is
  // 75 each.
  MaxMotorTorque = Ratio(Engine.MaxMotorTorque, Count(DriveWheels));
  BoostAmount = Engine.BoostAmount;
  SetUpSteering();
  if (SteerWheel) SteerWheelStartXAngle = SteerWheel->LocalAngles().x;
  SetActivePlayerModel(false);
}

void CarController::EachStep() {
  VehicleController::EachStep();
  RunEngine();
  RunTransmission();
  ApplyBrakes();
  RunSteering();
  MoveModels();
}

// Its trailer must put its leg down and its lights out.
void CarController::WhenDestroyed() {
  if (ConnectedTrailer && ConnectedTrailer->IsRunning()) ConnectedTrailer->ConnectVehicle(nullptr);
}

void CarController::WhenOverlapBegins(Collider& other) {
  if (!IsTrailerConnector(other)) return;
  CanConnectTrailer = true;
  NearestTrailer = other.AttachedBody()->Get<TrailerController>();
}

void CarController::WhenOverlapEnds(Collider& other) {
  // While coupled, the trailer stays noted even if the connectors part, so it is still known after
  // uncoupling.
  if (!IsTrailerConnector(other) || ConnectedTrailer) return;
  CanConnectTrailer = false;
  NearestTrailer = nullptr;
}

bool CarController::IsTrailerConnector(const Collider& collider) const {
  // The overlap handler dereferences the attached body, so a collider without one must not pass.
  return TrailerConnectorMask.Has(collider.Object().Layer()) && collider.AttachedBody();
}

void CarController::ApplyBrakes() {
  const bool handBrake = InHandBrake();
  // With both pedals down the drive wheels are left free to spin while the others hold the car.
  const bool burnout = CurrentAcceleration > 0 && CurrentBrake > 0;
  for (Drosk::Wheel& wheel : Alive(Wheels)) {
    if (handBrake) {
      wheel.SetHandBrake(true);
    } else {
      wheel.SetBrakeTorque(burnout && wheel.DriveWheel ? 0 : CurrentBrake);
    }
  }
}

void CarController::MoveModels() {
  if (fan) {
    const float target = std::max(CurrentAcceleration * kFullFanSpeed, 0.f);
    // At 10 degrees a step gained each second, full throttle takes 100 seconds to bring the fan
    // from rest to full speed.
    currentFanSpeed = MoveTowards(currentFanSpeed, target, kFanAcceleration * clocks::Delta());
    fan->TurnLocally(AngleAxis(currentFanSpeed, kRight));
  }
  if (SteerWheel) {
    const float turn = SteerWheelMaxAngle * Ratio(CurrentSteerAngle, Steer.MaxSteerAngle);
    // Built afresh from the starting tilt, so no error gathers over time. At half the steering
    // lock the wheel shows half of SteerWheelMaxAngle.
    SteerWheel->SetLocalRotation(AngleAxis(SteerWheelStartXAngle, kRight) * AngleAxis(turn, kBack));
  }
}

}  // namespace game
