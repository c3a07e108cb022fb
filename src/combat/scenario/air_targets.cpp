/*
 * Moves practice targets frame by frame, after first setting them upright and stopping their spin.
 * The sliding kind is driven through its body's velocity and turns back at the ends of a range;
 * the bobbing kind has its position set outright from a curve.
 */
#include "combat/scenario/air_targets.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {
namespace {

void HoldUpright(Body& body) {
  body.Object().SetRotation(kNoRotation);
  body.SetAngularVelocity(kZero);
}

}  // namespace

void DynamicAirTargetController::WhenCreated() {
  rBody = Get<Body>();
  posY = Object().LocalPosition().y;
  posZ = Object().LocalPosition().z;
  const float speed = NewSpeed();
  rBody->SetVelocity((Random().Chance(0.5f) ? kRight : kLeft) * speed);
}

float DynamicAirTargetController::NewSpeed() const { return Random().Range(minSpeed, maxSpeed); }

void DynamicAirTargetController::EachFrame() {
  HoldUpright(*rBody);
  const Vec3 here = Object().LocalPosition();
  float speed = rBody->Velocity().x;
  // Switching a body off stops it, so a target that has been respawned sets off again.
  if (speed == 0 || (here.x < minX && speed < 0)) {
    // A target at -260 moving at -80 is sent off at a positive speed. Next frame it may still be
    // short of minX, but the sign of its speed now keeps it from drawing again.
    speed = NewSpeed();
  } else if (here.x > maxX && speed > 0) {
    speed = -NewSpeed();
  }
  // The offsets from the starting height and depth serve as velocities, so drift is pulled back in
  // proportion: 4 too low gives 4 upwards.
  rBody->SetVelocity({speed, posY - here.y, posZ - here.z});
}

void StaticAirTargetController::WhenCreated() { rBody = Get<Body>(); }

void StaticAirTargetController::WhenStarted() {
  startingLocalPos = Object().LocalPosition();
  currentBobSpeed = Random().Range(minBobSpeed, maxBobSpeed);
}

void StaticAirTargetController::EachFrame() {
  HoldUpright(*rBody);
  // At 0.25 cycles per second, 6 seconds make 1.5 cycles, which leaves a phase of 0.5.
  const float phase = std::fmod(clocks::Now() * currentBobSpeed, 1.f);
  Object().SetLocalPosition(startingLocalPos + kUp * (bobCurve.Evaluate(phase) * bobLength));
}

}  // namespace game::Ulvard::Terrolan
