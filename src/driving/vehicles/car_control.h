#pragma once

namespace game {

// Whoever drives a car: the player's input or an AI driver. The car asks on every physics step.
class ICarControl {
 public:
  virtual float Acceleration() const = 0;  // 0..1
  virtual float BrakeReverse() const = 0;  // 0..1; the throttle when an automatic gearbox is in reverse
  virtual float Horizontal() const = 0;    // -1..1, positive to the right
  virtual float Pitch() const = 0;         // -1..1, negative leaning back; only a bike reads it
  virtual bool HandBrake() const = 0;
  virtual bool Boost() const = 0;

 protected:
  ~ICarControl() = default;
};

}  // namespace game
