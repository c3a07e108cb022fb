/*
 * Offers two ways to steer by touch or tilt, a wheel on the screen and the accelerometer. Both
 * work out an axis from -1 to 1 on each frame and hand it to Steer, which passes on changes only.
 * Both also take the car's slide into account.
 */
#include "driving/touch/steering_controls.h"

#include "driving/input/touches.h"
#include "driving/rig/game_controller.h"
#include "driving/vehicles/car_controller.h"
#include "engine/platform/application.h"
#include "player/controls/tank_controls.h"

namespace game {

Ref<CarController> SteeringControl::SteeredCar() const {
  // A preset car wins. Otherwise the player's car is looked up on each call, so a change of car is
  // followed at once.
  if (TargetCar) return TargetCar;
  const Ref<GameController> manager = GameController::Instance();
  return manager ? manager->PlayerCar1 : nullptr;
}

bool SteeringControl::Steer(float value) {
  if (std::exchange(HorizontalAxis, value) == value) return false;
  SendValueToControl(value);
  return true;
}

bool SteerWheelControlUI::WheelIsPressed() const { return TouchInProgress(SteerTouch); }

void SteerWheelControlUI::WhenPressed(const Pointer& pointer) {
  // Remembers where the wheel was gripped, so that it turns from there and does not jump to the
  // finger.
  PrevTouchPos = Vec2(Position()) - pointer->position;
  // Its own finger, not the first of this frame: both thumbs often land together.
  if (TouchInProgress(pointer->id)) SteerTouch = pointer->id;
}

void SteerWheelControlUI::EachFrame() {
  const float help = DriftHelp();
  if (WheelIsPressed()) {
    FollowFinger();
  } else {
    const float step = SteerWheelToDefaultSpeed * clocks::Delta();
    CurrentSteerAngle = MoveTowards(CurrentSteerAngle, help * MaxSteerWheelAngle, step);
    SteerTouch.reset();
  }
  Object().SetLocalRotation(AngleAxis(CurrentSteerAngle, kForward));

  // Angles grow anticlockwise while the axis grows to the right, hence the minus. Without help, an
  // angle of -100 out of 200 gives 0.5.
  const bool changed = Steer(Clamp(help - Ratio(CurrentSteerAngle, MaxSteerWheelAngle), -1.f, 1.f));
  if (const Ref<TanksControlls> tank = *TanksControlls::instance; tank && changed)
    tank->HorizontalValue = HorizontalAxis;
}

void SteerWheelControlUI::WhenDisabled() {
  SteeringControl::WhenDisabled();
  SteerTouch.reset();
  // The wheel is straight when it is shown again.
  CurrentSteerAngle = 0;
}

float SteerWheelControlUI::DriftHelp() const {
  const Ref<CarController> car = SteeredCar();
  const bool helps = car && car->VehicleDirection() >= 0 && car->CurrentSpeed > kMinSpeedForHelp;
  return helps ? car->VelocityAngle / kQuarterTurn : 0;
}

void SteerWheelControlUI::FollowFinger() {
  const Vec2 pointer = application::IsMobile() ? TouchInProgress(SteerTouch)->position : input::MousePosition();
  const Vec2 offset = Vec2(Position()) - pointer;
  // Only the turn since the last frame is added. The sum can pass 180 degrees, which a single
  // angle measured from the centre could not express.
  const float turn = SignedAngle(std::exchange(PrevTouchPos, offset), offset);
  CurrentSteerAngle = Clamp(CurrentSteerAngle + turn, -MaxSteerWheelAngle, MaxSteerWheelAngle);
}

void AccelerometerControl::WhenCreated() { input::SetAccelerometerEnabled(true); }

void AccelerometerControl::WhenFocusChanges(bool focused) {
  // Switched on again in case it was lost while the game was in the background.
  if (focused) input::SetAccelerometerEnabled(true);
}

void AccelerometerControl::WhenDestroyed() { input::SetAccelerometerEnabled(false); }

void AccelerometerControl::EachFrame() {
  if (!input::Has(Device::Accelerometer)) return;
  const float target = Clamp((TiltAngle() + SlideAngle()) / kQuarterTurn, -1.f, 1.f);
  Steer(Lerp(HorizontalAxis, target, clocks::Delta() * AccelerometerLerpSpeed));
}

float AccelerometerControl::TiltAngle() const {
  const float tilt = input::Tilt().x * kQuarterTurn;
  // The range is counted from the edge of the dead zone. With a dead zone of 5 and a maximum of
  // 40, a tilt of 25 gives (25 - 5) / 40 = 0.5, half a quarter turn, and full lock needs 45.
  return Sign(tilt) * Clamp01(Ratio(std::abs(tilt) - DeadZone, MaxAngle)) * kQuarterTurn;
}

float AccelerometerControl::SlideAngle() const {
  const Ref<CarController> car = SteeredCar();
  // With the handbrake on, the slide is left to the player.
  if (!car || car->InHandBrake()) return 0;
  const bool rollsForwards = car->CurrentSpeed > kMinSpeedForHelp && std::abs(car->VelocityAngle) < kQuarterTurn;
  return rollsForwards ? car->VelocityAngle : 0;
}

}  // namespace game
