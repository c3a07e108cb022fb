/*
 * Turns angles and wanted speeds into steering and pedal values, and frees a car that is stuck. A
 * derived driver sets its pedals and then calls CheckStuck, which may start a backing-up; from the
 * next step on, BackUp tells the driver to leave those controls alone until the time is over.
 * ReverseTimer serves both phases, so it is zeroed between them.
 */
#include "driving/ai/base_ai_control.h"

#include "app/extensions.h"
#include "driving/ai/ai_trigger.h"
#include "driving/vehicles/car_controller.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace game {
namespace {

constexpr float kStuckSpeed = 1;  // m/s
constexpr float kLeastEffort = 0.1f;

}  // namespace

void BaseAIControl::WhenStarted() {
  Car = Get<CarController>();
  Car->CarControl = *this;
  if (AIConfigAsset) {
    BaseAIConfig = AIConfigAsset->AIConfig;
  } else {
    log::Error("AIConfig not found");
  }
}

void BaseAIControl::WhenOverlapBegins(Collider& other) {
  const Ref<AITrigger> trigger = other.Get<AITrigger>();
  if (trigger && trigger != ActiveTrigger) SetActiveTrigger(trigger);
}

void BaseAIControl::WhenOverlapEnds(Collider& other) {
  // Leaving a volume entered earlier lets the newer one's draw stand.
  if (ActiveTrigger && &ActiveTrigger->Object() == &other.Object()) SetActiveTrigger(nullptr);
}

float BaseAIControl::LookAngle(Vec3 point) const {
  return SignedAngle(kForward, VectorExtentions::ZeroHeight(Object().PointToLocal(point)), kUp);
}

float BaseAIControl::SpeedForAngle(float angle, float top) const {
  // With the defaults and a top of 80, 15 degrees gives a straightness of 0.5 and so 43 m/s.
  const float straightness = std::abs(1 - Ratio(std::abs(angle), BaseAIConfig.LookAngleSppedFactor));
  // The clamp matters when top is a route's limit, which may lie outside MinSpeed to MaxSpeed.
  return Clamp(Lerp(BaseAIConfig.MinSpeed, top, straightness), BaseAIConfig.MinSpeed, BaseAIConfig.MaxSpeed);
}

float BaseAIControl::SpeedError(float desiredSpeed) const {
  if (Car->CurrentSpeed == 0) return desiredSpeed > 0 ? 1 : 0;
  return Clamp(desiredSpeed / Car->CurrentSpeed - 1, -1.f, 1.f);
}

void BaseAIControl::SteerBy(float angle) {
  horizontal = Clamp(Ratio(angle, Car->Steer.MaxSteerAngle) * BaseAIConfig.SetSteerAngleMultiplayer, -1.f, 1.f);
}

void BaseAIControl::SetVertical(float vertical) {
  acceleration = std::max(0.f, vertical);
  brakeReverse = std::max(0.f, -vertical);
  log::Info("{}", acceleration);
}

void BaseAIControl::Park() {
  horizontal = 0;
  handBrake = true;
  SetVertical(0);
}

bool BaseAIControl::BackUp() {
  if (!Reverse) return false;
  if (ReverseTimer < BaseAIConfig.ReverceTime) {
    ReverseTimer += clocks::Delta();
  } else {
    LastReverceTime = clocks::Now();
    ReverseTimer = 0;
    Reverse = false;
  }
  return true;
}

void BaseAIControl::CheckStuck() {
  const bool stuck = Car->CurrentSpeed < kStuckSpeed && acceleration + brakeReverse > kLeastEffort;
  if (stuck && ReverseTimer < BaseAIConfig.ReverceWaitTime) {
    ReverseTimer += clocks::Delta();
    return;
  }
  ReverseTimer = 0;
  if (!stuck) return;
  // The time runs from the end of the last backing-up: if that ended at 10 s and the wait is over
  // at 14 s, it resets the car, but at 17 s it backs up again.
  if (clocks::Now() - LastReverceTime > BaseAIConfig.BetweenReverceTimeForReset) {
    // Mirrored steering swings the nose the way it wanted to turn while the car rolls backwards.
    horizontal = -horizontal;
    SetVertical(-BackingPedal());
    Reverse = true;
  } else {
    horizontal = 0;
    SetVertical(0);
    Car->ResetVehicle();
  }
}

void BaseAIControl::SetActiveTrigger(Ref<AITrigger> trigger) {
  ActiveTrigger = trigger;
  boost = trigger && trigger->Boost() && Random().Chance(trigger->BoostProbability);
}

}  // namespace game
