/*
 * Solves one wheel's contact as three rows of impulse, the spring, forward and sideways, acting on
 * a Motion that the caller shares between corners. Each sub-step runs Prepare, WarmStart, Solve
 * several times, then Advance; Finish follows the last one. A row's impulse is a running total
 * that each pass replaces, which lets the previous answer serve as the first guess. The spring
 * goes before the tyre because its impulse is the load that limits grip.
 */
#include "engine/physics/wheels/corner.h"

namespace engine::physics {
namespace {

constexpr btScalar kStandstill = 0.5;     // m/s; below it a tyre grips without slipping
constexpr btScalar kLeastSlipSpeed = 1;   // m/s
constexpr btScalar kMaxRimSpeed = 150;    // m/s
constexpr btScalar kBumpStopRate = 8;     // per second, at which it gives back what was pressed into it
constexpr btScalar kMaxGripLoad = 4;      // times the wheel's share of the weight: a hard landing is not glue
constexpr btScalar kLeastInertia = 0.01;  // kg m²
constexpr btScalar kTiny = 1e-6;

btScalar PeakSlip(const FrictionCurve& curve) { return std::max<btScalar>(curve.extremumSlip, kTiny); }
btScalar PeakGrip(const FrictionCurve& curve) {
  return std::max(curve.extremumValue, curve.asymptoteValue) * curve.stiffness;
}

// Grip over slip, where the slip is `share` times that of the peak.
btScalar Secant(const FrictionCurve& curve, btScalar share) {
  // Grip rises as share * (2 - share), and dividing by the slip cancels the share, so zero slip
  // needs no special case. At half the peak slip the grip is 0.75 of the peak.
  if (share <= 1) return curve.extremumValue * curve.stiffness * (2 - share) / PeakSlip(curve);
  const btScalar slip = share * PeakSlip(curve);
  const float fading =
      Progress(static_cast<float>(slip) - curve.extremumSlip, curve.asymptoteSlip - curve.extremumSlip);
  // With the default curve, a share of 2 is a slip of 0.8, where the grip has faded to 0.75.
  return SmoothStep(curve.extremumValue, curve.asymptoteValue, fading) * curve.stiffness / slip;
}

}  // namespace

void Corner::Row::Push(Motion& motion, btScalar amount) const {
  motion.linear += effect.linear * amount;
  motion.angular += effect.angular * amount;
}

// The drop is dereferenced here, so the wheel must have been through WheelSet::FeelGround first;
// that sets it with or without ground.
Corner::Corner(WheelState& state, btScalar sprungMass, btScalar gravity, btScalar subStep, bool mayHold)
    : state(state),
      wheel(state.wheel),
      sprungMass(sprungMass),
      subStep(subStep),
      radius(state.Radius()),
      inertia(std::max(wheel.mass * radius * radius / 2, kLeastInertia)),
      weight(sprungMass * gravity),
      restDrop(state.Travel() * (1 - Clamp01(wheel.restPosition))),
      mayHold(mayHold),
      drop(*state.drop) {
  // In the air the rows stay zero, so WarmStart pushes nothing, and Advance leaves the drop alone
  // and lets the wheel spin freely.
  if (!state.hit) return;
  const WheelHit& hit = *state.hit;
  const Vec3 up = state.body->object->Up();
  ground = hit.collider->State().body;
  upness = Dot(hit.normal, up);
  spring = RowAt(Precise(hit.point), hit.normal);
  forward = RowAt(Precise(hit.point), hit.forward);
  sideways = RowAt(Precise(hit.point), hit.sideways);
  // Forces are carried between steps and turned back into impulses here, so the sub-step may
  // change length: 4000 N over 0.005 s is 20 N s.
  spring.impulse = hit.force * subStep;
  forward.impulse = state.forwardForce * subStep;
  sideways.impulse = state.sidewaysForce * subStep;
}

Corner::Row Corner::RowAt(const btVector3& point, Vec3 direction) const {
  const SolverBody& rigid = state.body->rigid;
  Row row{Precise(direction)};
  row.lever = (point - rigid.getCenterOfMassPosition()).cross(row.direction);
  row.effect = {row.direction * rigid.getLinearFactor() * rigid.getInvMass(),
                rigid.getInvInertiaTensorWorld() * row.lever};
  // Must come before groundSpeed is set, because Speed subtracts it. The floor keeps later
  // divisions by the yield from meeting zero.
  row.yield = std::max(row.Speed(row.effect), kTiny * rigid.getInvMass());
  if (ground) {
    // Without what it has just gained from gravity, which its own support is about to take away.
    const btVector3 velocity = ground->rigid.getVelocityInLocalPoint(point - ground->rigid.getCenterOfMassPosition());
    row.groundSpeed = row.direction.dot(velocity - ground->velocityGain);
  }
  return row;
}

// Slip is a share of the fastest of ground speed, rim speed and 1 m/s, so it stays finite at rest.
// A rim at 10 m/s over ground passing at 8 slips by 0.2; a locked wheel slips by -1.
Corner::Slip Corner::SlipIn(const Motion& motion) const {
  const btScalar rolling = forward.Speed(motion), drifting = sideways.Speed(motion), rim = state.spin * radius;
  const btScalar speed = std::max({std::sqrt(rolling * rolling + drifting * drifting), std::abs(rim), kLeastSlipSpeed});
  return {(rim - rolling) / speed, drifting / speed, speed};
}

void Corner::Prepare(const Motion& motion) {
  // Dividing by this, instead of subtracting a drag, means that damping can slow the wheel but not
  // reverse it.
  const btScalar damping = 1 + std::max(wheel.spinDamping, 0.f) * subStep / inertia;
  freeSpin = (state.spin + wheel.motorTorque * subStep / inertia) / damping;
  brakeImpulse = std::abs(wheel.brakeTorque) * subStep;
  if (!state.hit) return;

  const bool isStill = btVector3(forward.Speed(motion), sideways.Speed(motion), 0).length() < kStandstill;
  // With a practically unlimited brake, SolveTyre takes the wheel as held and SpinAfter stops it;
  // the tyre may still slide once its grip runs out.
  if (isStill && mayHold) brakeImpulse = BT_LARGE_FLOAT;
  // Both directions share one measure of slip, so that a spinning or locked tyre loses its sideways grip too.
  const Slip slip = SlipIn(motion);
  const btScalar share =
      btVector3(slip.forward / PeakSlip(wheel.forwardFriction), slip.sideways / PeakSlip(wheel.sidewaysFriction), 0)
          .length();
  const bool sticks = isStill && std::abs(state.spin * radius) < kStandstill;
  // Slip is the speed difference over slip.speed, so this is the speed left over per unit of
  // impulse, once SolveTyre divides it by the load. Zero makes the tyre stop the ground's motion
  // entirely, within its grip.
  forward.softness = sticks ? 0 : slip.speed / std::max(Secant(wheel.forwardFriction, share), kTiny);
  sideways.softness = sticks ? 0 : slip.speed / std::max(Secant(wheel.sidewaysFriction, share), kTiny);
}

void Corner::WarmStart(Motion& motion) const {
  for (const Row* row : {&spring, &forward, &sideways}) row->Push(motion, row->impulse);
}

void Corner::Solve(Motion& motion) {
  if (!state.hit) return;
  SolveSpring(motion);
  SolveTyre(motion);
}

void Corner::SolveSpring(Motion& motion) {
  const btScalar speed = spring.SpeedUnpushed(motion);
  // At restDrop the spring bears just its share of the weight. Pressed in 0.05 m further, a spring
  // of 35000 N/m adds 1750 N.
  const btScalar force = weight + wheel.spring * (restDrop - drop);
  // Includes the spring force that this sub-step's own travel will change. Dividing by upness
  // turns speed along the normal into speed of travel.
  const btScalar resistance = (wheel.damper + wheel.spring * subStep) / upness * subStep;
  const btScalar sprung = (force * subStep - resistance * speed) / (1 + resistance * spring.yield);
  // Above the stop, the hub may at most use up the travel it has left: 0.02 m in 0.005 s allows 4
  // m/s of closing. Below it, 0.01 m too deep asks for 0.08 m/s outwards. Both are for level
  // ground.
  const btScalar leastSpeed = -drop * upness * (drop > 0 ? 1 / subStep : kBumpStopRate);
  const btScalar bumpStop = (leastSpeed - speed) / spring.yield;
  // Zero is the floor because the ground can push the body but not pull it.
  spring.SetImpulse(motion, std::max({sprung, bumpStop, btScalar{0}}));
}

void Corner::SolveTyre(Motion& motion) {
  const btScalar load = std::clamp(spring.impulse, kTiny, std::max(kMaxGripLoad * weight * subStep, kTiny));
  const btScalar forwardGrip = std::max(PeakGrip(wheel.forwardFriction) * load, kTiny);
  const btScalar sidewaysGrip = std::max(PeakGrip(wheel.sidewaysFriction) * load, kTiny);

  // First as if the brake held the wheel; if it cannot, with the brake dragging as hard as it can.
  const btScalar rolling = forward.SpeedUnpushed(motion), give = forward.yield + forward.softness / load;
  btScalar along = -rolling / give;
  // The angular impulse that the brake must supply to end the sub-step with no spin, given what
  // the ground can contribute within its grip.
  const btScalar toHold = freeSpin * inertia - std::clamp(along, -forwardGrip, forwardGrip) * radius;
  if (std::abs(toHold) > brakeImpulse) {
    const btScalar dragged = freeSpin - std::copysign(brakeImpulse, toHold) / inertia;
    // The wheel now turns, so the rim gives way as well as the body; radius² / inertia is its
    // share of the yield.
    along = (dragged * radius - rolling) / (give + radius * radius / inertia);
  }
  const btScalar across = -sideways.SpeedUnpushed(motion) / (sideways.yield + sideways.softness / load);

  // Scales both directions alike, which keeps the push inside an ellipse of grip without turning
  // it. Demands of 0.9 and 1.2 times the grip have length 1.5 and become 0.6 and 0.8.
  const btScalar excess = std::max<btScalar>(btVector3(along / forwardGrip, across / sidewaysGrip, 0).length(), 1);
  forward.SetImpulse(motion, along / excess);
  sideways.SetImpulse(motion, across / excess);
}

btScalar Corner::SpinAfter(btScalar impulse) const {
  const btScalar unbraked = freeSpin - impulse * radius / inertia;
  // The brake takes from the size of the spin and stops at zero, so it cannot drive the wheel
  // backwards.
  const btScalar speed = std::clamp<btScalar>(std::abs(unbraked) - brakeImpulse / inertia, 0, kMaxRimSpeed / radius);
  return std::copysign(speed, unbraked);
}

void Corner::Advance(const Motion& motion) {
  state.spin = SpinAfter(forward.impulse);
  state.angle += static_cast<float>(state.spin * subStep) * kRadToDeg;
  // Tracks the travel between ray casts; the next step measures the drop afresh.
  drop += spring.Speed(motion) / upness * subStep;
  for (const Row* row : {&spring, &forward, &sideways}) totalImpulse += row->direction * row->impulse;
}

void Corner::Finish(const Motion& motion, btScalar seconds) {
  // Written even in the air, where both are zero, so that a landing does not start from an old
  // tyre force.
  state.forwardForce = forward.impulse / subStep;
  state.sidewaysForce = sideways.impulse / subStep;
  if (!state.hit) return;
  WheelHit& hit = *state.hit;
  const Slip slip = SlipIn(motion);
  // The mean load over the whole step, while the tyre forces above come from its last sub-step.
  hit.force = static_cast<float>(totalImpulse.dot(spring.direction) / seconds);
  hit.forwardSlip = static_cast<float>(slip.forward);
  hit.sidewaysSlip = static_cast<float>(slip.sideways);
  if (!ground || !ground->IsAwake() || !IsFinite(hit.force)) return;
  // The ground was taken to be immovable, so a light thing gets only what it can bear without being shot away.
  const btScalar share = std::min<btScalar>(ground->settings.mass / sprungMass, 1);
  // Ground of 100 kg under a corner that carries 400 kg receives a quarter of the opposite
  // impulse.
  ground->rigid.applyImpulse(-totalImpulse * share, Precise(hit.point) - ground->rigid.getCenterOfMassPosition());
}

}  // namespace engine::physics
