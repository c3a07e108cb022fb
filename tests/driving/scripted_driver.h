#pragma once

#include "app/game.h"
#include "driving/vehicles/car_control.h"

namespace game {

// Everything defaults to zero or off, so an initialiser that names only the throttle also lets go
// of the brake, the steering and the rest.
struct Controls {
  float throttle = 0, brake = 0, steering = 0, pitch = 0;
  bool handBrake = false, boost = false;
};

// Holds the controls where a test puts them.
class ScriptedDriver : public Component, public ICarControl {
 public:
  Controls controls;

  float Acceleration() const override { return controls.throttle; }
  float BrakeReverse() const override { return controls.brake; }
  float Horizontal() const override { return controls.steering; }
  float Pitch() const override { return controls.pitch; }
  bool HandBrake() const override { return controls.handBrake; }
  bool Boost() const override { return controls.boost; }
};

}  // namespace game
