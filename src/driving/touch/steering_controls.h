#pragma once

#include "driving/touch/on_screen_controls.h"

namespace game {

class CarController;

// Base of the controls that steer. Both counter-steer for the player when the car slides.
class SteeringControl : public OnScreenControl {
 public:
  Ref<CarController> TargetCar;  // the player's when empty
  float HorizontalAxis = 0;      // the latest value sent

 protected:
  static constexpr float kQuarterTurn = 90;
  static constexpr float kMinSpeedForHelp = 1;  // m/s

  Ref<CarController> SteeredCar() const;
  // Sends it if it is new, and says whether it was.
  bool Steer(float value);

  void WhenDisabled() override { Steer(0); }
};

// A wheel that a finger turns about its centre. Let go, it swings back. It also steers a tank.
class SteerWheelControlUI : public SteeringControl, public PressHandler {
 public:
  float MaxSteerWheelAngle = 180;        // at full lock
  float SteerWheelToDefaultSpeed = 360;  // degrees a second
  float CurrentSteerAngle = 0;           // positive anticlockwise, which steers left

  bool WheelIsPressed() const;

  void WhenPressed(const Pointer& pointer) override;
  void WhenReleased(const Pointer&) override { SteerTouch.reset(); }

 protected:
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  float DriftHelp() const;
  void FollowFinger();

  std::optional<int> SteerTouch;  // its id
  Vec2 PrevTouchPos;              // from the pointer to the centre, in pixels
};

// Steers by the tilt of the device.
class AccelerometerControl : public SteeringControl {
 public:
  float DeadZone = 5;                  // degrees around level
  float MaxAngle = 45;                 // degrees beyond the dead zone, for full lock
  float AccelerometerLerpSpeed = 500;  // per second

 protected:
  void WhenCreated() override;
  void WhenFocusChanges(bool focused) override;
  void EachFrame() override;
  void WhenDestroyed() override;

 private:
  float TiltAngle() const;
  float SlideAngle() const;
};

}  // namespace game
