#pragma once

#include "driving/ai/ai_config.h"
#include "driving/vehicles/car_control.h"

namespace game {

class AITrigger;
class CarController;

// What the AI drivers share. A driver sits on its car's object, sets the controls on every step, and gets its car
// out of trouble: when stuck it backs up, and when that does not help it resets the car.
class BaseAIControl : public Component, public ICarControl {
 public:
  Asset<Drosk::GameBalance::BaseAIConfigAsset> AIConfigAsset;

  bool Reverse = false;  // it is backing up

  float Acceleration() const override { return acceleration; }
  float BrakeReverse() const override { return brakeReverse; }
  float Horizontal() const override { return horizontal; }
  float Pitch() const override { return 0; }
  bool HandBrake() const override { return handBrake; }
  bool Boost() const override { return boost; }

 protected:
  BaseAIControl() = default;

  void WhenStarted() override;
  void WhenOverlapBegins(Collider& other) override;
  void WhenOverlapEnds(Collider& other) override;

  // The part of AIConfigAsset that is this kind of driver's own, or the defaults if the asset is of another kind.
  template <class Kind, class Config>
  Config OwnConfig(Config Kind::*part) const {
    const auto* asset = dynamic_cast<const Kind*>(AIConfigAsset.get());
    return asset ? asset->*part : Config();
  }

  // Degrees from the car's nose to a point, positive to the right.
  float LookAngle(Vec3 point) const;
  // From `top` straight ahead down to MinSpeed at LookAngleSppedFactor, and up again beyond.
  float SpeedForAngle(float angle, float top) const;
  // Positive when the car is too slow, down to -1 when it is far too fast.
  float SpeedError(float desiredSpeed) const;
  void SteerBy(float angle);
  // Positive is the throttle and negative the brake.
  void SetVertical(float vertical);
  void Park();

  // Counts down a backing-up, and says whether this step belongs to it.
  bool BackUp();
  void CheckStuck();
  // The pedal with which it backs up.
  virtual float BackingPedal() const { return acceleration + brakeReverse; }

  game::BaseAIConfig BaseAIConfig;
  Ref<CarController> Car;
  bool handBrake = false;

 private:
  void SetActiveTrigger(Ref<AITrigger> trigger);

  float acceleration = 0;
  float brakeReverse = 0;
  float horizontal = 0;
  bool boost = false;
  Ref<AITrigger> ActiveTrigger;
  float ReverseTimer = 0;  // how long it has been stuck, or backing up
  float LastReverceTime = 0;
};

}  // namespace game
