/*
 * Carries one vehicle through a physics step by solving its wheels together in sub-steps. The
 * body's mass is shared out first, giving each wheel a Corner; the corners then take turns
 * changing a single Motion, and repeated passes let them settle on impulses that fit each other.
 * The body's own velocity is written once, at the end. There must be at least one wheel, and
 * FeelGround must have run for them all.
 */
#include "engine/physics/wheels/vehicle_step.h"

#include "engine/physics/wheels/corner.h"

namespace engine::physics {
namespace {

constexpr int kIterations = 4;
constexpr float kHoldDelay = 0.25f;          // s; a gear change must not stop a vehicle that is just pulling away
constexpr btScalar kLeastWeightShare = 0.1;  // of an equal share

// The configured counts apply to a step of kUsualStep: a count of 8 becomes 4 when the step is
// half as long.
int SubStepCount(const BodyState& body, btScalar seconds) {
  const bool isFast = body.rigid.getLinearVelocity().length() > body.subSteps.speedThreshold;
  const int usual = isFast ? body.subSteps.above : body.subSteps.below;
  // Shorter steps need fewer.
  return std::max(RoundToInt(static_cast<float>(usual * seconds / clocks::kUsualStep)), 1);
}

// The most even shares of the body's weight that balance about its centre of mass.
std::vector<btScalar> WeightShares(const BodyState& body, std::span<WheelState* const> wheels) {
  const btScalar equalShare = 1.0 / Count(wheels);
  std::vector<btVector3> places;
  // The small starting spread avoids a division by zero for a single wheel or for wheels in one
  // line.
  btVector3 middle = Splat(0), spread = Splat(0.01);
  for (const WheelState* wheel : wheels) {
    middle += places.emplace_back(body.rigid.getWorldTransform().invXform(Precise(wheel->Top()))) * equalShare;
  }
  for (const btVector3& place : places) spread += (place - middle) * (place - middle);

  std::vector<btScalar> shares;
  btScalar total = 0;
  for (const btVector3& place : places) {
    // Places are relative to the centre of mass, so the shares must average them to zero. Two
    // wheels at z = 1 and z = -2 have their middle at -0.5 and get about 2/3 and 1/3.
    const btVector3 lean = (place - middle) * -middle / spread;
    // The floor keeps a badly placed wheel from getting no mass or a negative one; the shares are
    // then scaled to add up to 1 again.
    total += shares.emplace_back(std::max(equalShare + lean.x() + lean.z(), equalShare * kLeastWeightShare));
  }
  for (btScalar& share : shares) share /= total;
  return shares;
}

}  // namespace

void StepVehicle(BodyState& body, std::span<WheelState* const> wheels, btScalar seconds, btScalar gravity) {
  const int subSteps = SubStepCount(body, seconds);
  bool isDriven = false;
  for (WheelState* state : wheels) {
    state->unpoweredTime = state->wheel.motorTorque != 0 ? 0 : state->unpoweredTime + static_cast<float>(seconds);
    // One recently powered wheel is enough to release the hold on all of them.
    isDriven |= state->unpoweredTime < kHoldDelay;
  }
  const std::vector<btScalar> shares = WeightShares(body, wheels);
  std::vector<Corner> corners;
  corners.reserve(wheels.size());
  for (int i = 0; i < Count(wheels); ++i) {
    corners.emplace_back(*wheels[i], shares[i] * body.settings.mass, gravity, seconds / subSteps, !isDriven);
  }

  // Gravity is dealt out over the sub-steps; all at once, it would make a parked car creep downhill.
  Motion motion{body.rigid.getLinearVelocity() - body.velocityGain, body.rigid.getAngularVelocity()};
  for (int subStep = 0; subStep < subSteps; ++subStep) {
    for (Corner& corner : corners) corner.Prepare(motion);
    // Added after Prepare, so that standstill and slip are judged without this slice, and before
    // WarmStart, whose impulses answer it.
    motion.linear += body.velocityGain / subSteps;
    for (Corner& corner : corners) corner.WarmStart(motion);
    for (int iteration = 0; iteration < kIterations; ++iteration) {
      for (Corner& corner : corners) corner.Solve(motion);
    }
    for (Corner& corner : corners) corner.Advance(motion);
  }
  for (Corner& corner : corners) corner.Finish(motion, seconds);

  // Returning here leaves the rigid body with the velocity it had, so the bad numbers do not reach
  // it.
  if (!IsFinite(Rounded(motion.linear + motion.angular))) {
    for (WheelState* wheel : wheels) wheel->wheel.SetEnabled(false);
    return log::Error("{} has a wheel with a setting that is not finite; its wheels are switched off",
                      body.body.Describe());
  }
  body.velocityBefore = motion.linear;
  body.rigid.setLinearVelocity(motion.linear);
  body.rigid.setAngularVelocity(motion.angular);
}

}  // namespace engine::physics
