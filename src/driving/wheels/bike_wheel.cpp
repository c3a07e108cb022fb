/*
 * Spins a bike wheel's model by the collider's RPM, in place of the world pose that the base class
 * would give it.
 */
#include "driving/wheels/bike_wheel.h"

namespace game {
namespace {

constexpr float kSpinPerRPM = 6.28f;  // degrees a second
constexpr float kFullTurn = 360;

}  // namespace

void BikeWheel::MoveObject(Vec3 offset) {
  Wheel::MoveObject(offset);
  // PoseModel sets only the rotation, so the model has to be shifted here as well.
  WheelView->SetLocalPosition(WheelView->LocalPosition() + offset);
}

void BikeWheel::PoseModel() {
  // Wrapping keeps the angle small, so it loses no precision on a long ride.
  CurrentRotateAngle = Wrap(CurrentRotateAngle + RPM() * kSpinPerRPM * clocks::Delta(), kFullTurn);
  WheelView->SetLocalRotation(AngleAxis(CurrentRotateAngle, kRight));
}

}  // namespace game
