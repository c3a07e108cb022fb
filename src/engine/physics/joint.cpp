/*
 * Turns the fields of each kind of joint into the two forms that JointState reads: Freedoms, which
 * says how far every axis gives, and Dials, the same fields as plain numbers. Dials are compared
 * in each tuning, and Freedoms are asked for again only when the dials, an anchor, the axis or a
 * mass revision has changed, or there is no constraint yet. So a field that Freedoms uses must be
 * in Dials too, or changing it would have no effect. A joint is in the simulation's joint set from
 * being enabled until it is disabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation/simulation.h"

namespace engine {

using physics::JointFreedoms;
using physics::Leeway;

namespace {

// Only stiffness makes a limit soft: -0.1 to 0.1 with stiffness 50 gives way beyond 0.1, while a
// damper alone is dropped and the stops stay hard. Locked gives the default leeway, 0 to 0,
// whatever the limits say.
Leeway LeewayOf(Freedom freedom, float low, float high, JointSpring spring) {
  if (freedom == Freedom::Locked) return {};
  if (freedom == Freedom::Free) return Leeway::Free();
  const bool isSoft = spring.stiffness > 0;
  return {.low = low, .high = high, .spring = isSoft ? spring : JointSpring{}, .softLimits = isSoft};
}

}  // namespace

// After the bodies, whichever was added first.
Joint::Joint() : state(std::make_unique<physics::JointState>(*this)) { callOrder = kEngineOrder + 1; }

// Defined here because the header only declares JointState, and unique_ptr needs the whole type to
// delete it.
Joint::~Joint() = default;

void Joint::WhenCreated() { state->NoteRestPose(); }

void Joint::WhenEnabled() { physics::Simulation::Current().joints.Add(*state); }

void Joint::WhenDisabled() { physics::Simulation::Current().joints.Remove(*state); }

JointFreedoms HingeJoint::Freedoms() const {
  Leeway turn = limits ? Leeway{limits->min, limits->max, limits->bounce} : Leeway::Free();
  // softLimits stays false, so the spring works between the limits while they remain hard stops.
  turn.spring = spring.value_or(JointSpring{});
  // The other five leeways keep their default of 0 to 0, which locks them.
  return {.angular = {turn}};
}

physics::JointDials HingeJoint::Dials() const {
  const Limits limited = limits.value_or(Limits{});
  const JointSpring sprung = spring.value_or(JointSpring{});
  // The two flags tell absent limits from limits that are all zero: the first turns freely and the
  // second not at all, yet their numbers are the same.
  return {float(limits.has_value()), limited.min,      limited.max,   limited.bounce,
          float(spring.has_value()), sprung.stiffness, sprung.damper, sprung.target};
}

JointFreedoms RagdollJoint::Freedoms() const {
  return {.secondaryAxis = swingAxis,
          .angular = {{{lowTwist, highTwist}, {-swing1, swing1}, {-swing2, swing2}}},
          .friction = friction};
}

physics::JointDials RagdollJoint::Dials() const {
  return {swingAxis.x, swingAxis.y, swingAxis.z, lowTwist, highTwist, swing1, swing2, friction};
}

JointFreedoms SixAxisJoint::Freedoms() const {
  const auto along = [&](Freedom freedom) { return LeewayOf(freedom, -linearLimit, linearLimit, linearLimitSpring); };
  return {.secondaryAxis = secondaryAxis,
          .linear = {along(xMotion), along(yMotion), along(zMotion)},
          .angular = {LeewayOf(angularXMotion, lowAngularXLimit, highAngularXLimit, angularXLimitSpring),
                      LeewayOf(angularYMotion, -angularYLimit, angularYLimit, angularYZLimitSpring),
                      LeewayOf(angularZMotion, -angularZLimit, angularZLimit, angularYZLimitSpring)}};
}

physics::JointDials SixAxisJoint::Dials() const {
  const auto motion = [](Freedom freedom) { return static_cast<float>(freedom); };
  // These fill all 23 places of JointDials, so one more field needs a longer array. The other
  // kinds leave their last places at zero.
  return {secondaryAxis.x,
          secondaryAxis.y,
          secondaryAxis.z,
          motion(xMotion),
          motion(yMotion),
          motion(zMotion),
          motion(angularXMotion),
          motion(angularYMotion),
          motion(angularZMotion),
          linearLimit,
          lowAngularXLimit,
          highAngularXLimit,
          angularYLimit,
          angularZLimit,
          linearLimitSpring.stiffness,
          linearLimitSpring.damper,
          linearLimitSpring.target,
          angularXLimitSpring.stiffness,
          angularXLimitSpring.damper,
          angularXLimitSpring.target,
          angularYZLimitSpring.stiffness,
          angularYZLimitSpring.damper,
          angularYZLimitSpring.target};
}

}  // namespace engine
