/*
 * Forms the component side of a rigid body, whose data lives in a BodyState shared with the
 * physics system. Setters check their input, write it to that state and then, where it matters,
 * apply the mass, inform the registry or wake the body. Forces do not change the velocity at once:
 * they add up in the state's linear and angular accumulators, already divided by mass or inertia.
 * Many methods branch on IsLive: a live body goes through the registry, while any other one
 * changes its own state or its object directly.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation/simulation.h"

namespace engine {

using physics::BodyState;
using physics::Precise;
using physics::Rounded;
using physics::Simulation;

namespace {

// Keeps the mass above zero, since SetMass and AddForce divide by it.
constexpr float kLeastMass = 0.000001f;

physics::Registry& TheRegistry() { return Simulation::Current().registry; }

bool ScalesWithMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

// Force and Acceleration share one sum, Impulse and VelocityChange the other. With the division by
// mass in AddForce, a Force of 10 on 2 kg adds 5 to the acceleration, and an Impulse of 10 adds 5
// to the velocity change.
btVector3& Accumulator(BodyState::Push& push, ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push.acceleration : push.velocityChange;
}

// Its centre of mass if it has no solid collider, or the point lies inside one.
Vec3 NearestPointOf(const BodyState& body, Vec3 point) {
  std::optional<Vec3> nearest;
  for (const physics::ColliderState* collider : body.colliders) {
    if (!collider->IsSolid()) continue;
    const Vec3 candidate = Rounded(collider->shape.ClosestPoint(Precise(point)));
    if (!nearest || Distance(candidate, point) < Distance(*nearest, point)) nearest = candidate;
  }
  // A point inside a collider is its own closest point, at distance 0, so it beats the other
  // candidates and is caught by this comparison.
  return nearest && *nearest != point ? *nearest : Rounded(body.rigid.getCenterOfMassPosition());
}

}  // namespace

Body::Body(BodySettings settings) {
  callOrder = kEngineOrder;
  // The vector serves only to test three numbers at once. One bad number resets all settings but
  // `kinematic` to their defaults.
  if (!IsFinite(Vec3(settings.mass, settings.drag, settings.angularDrag))) {
    log::Error("A new body refused a mass or drag that is not finite");
    settings = {.kinematic = settings.kinematic};
  }
  // Comes after the check, because std::max would let a NaN through. Zero and negative masses
  // become the least mass.
  settings.mass = std::max(settings.mass, kLeastMass);
  state = std::make_unique<BodyState>(*this, settings);
}

// Defined here because the header only declares BodyState, and unique_ptr needs the complete type
// to delete it.
Body::~Body() = default;

float Body::Mass() const { return state->settings.mass; }
float Body::Drag() const { return state->settings.drag; }
float Body::AngularDrag() const { return state->settings.angularDrag; }
bool Body::UsesGravity() const { return state->settings.gravity; }
bool Body::IsKinematic() const { return state->settings.kinematic; }
bool Body::IsInterpolated() const { return state->settings.interpolated; }

void Body::SetMass(float mass) {
  if (!Accepts(IsFinite(mass), "mass")) return;
  mass = std::max(mass, kLeastMass);
  // Inertia grows in proportion to mass, so going from 2 to 6 kg triples it. This has to read the
  // old mass before the next line overwrites it. An inertia set by hand stays as it is.
  if (!state->customInertia) state->inertia *= mass / state->settings.mass;
  state->settings.mass = mass;
  state->ApplyMass();
}

void Body::SetDrag(float drag) {
  if (Accepts(IsFinite(drag), "drag")) state->settings.drag = drag;
}

void Body::SetAngularDrag(float drag) {
  if (Accepts(IsFinite(drag), "drag")) state->settings.angularDrag = drag;
}

void Body::SetUsesGravity(bool gravity) {
  // std::exchange returns the old flag, so writing the same value wakes nothing.
  if (std::exchange(state->settings.gravity, gravity) != gravity) Wake();
}

void Body::SetKinematic(bool kinematic) {
  if (kinematic == IsKinematic()) return;
  if (state->IsLive()) {
    // It stops where it is seen, and what rests on it is woken while the solver still counts it as dynamic.
    state->track.Reset(Object());
    TheRegistry().Rebuild(*state);
  }
  // Changes after the rebuild above but before the calls below, which are to see the new kind of
  // body.
  state->settings.kinematic = kinematic;
  state->Halt();
  state->ApplyMass();
  if (!state->IsLive()) return;
  TheRegistry().Regroup(*state);
  Simulation::Current().joints.Reconsider(*state);
}

void Body::SetInterpolated(bool interpolated) { state->settings.interpolated = interpolated; }

void Body::SetContinuous(bool continuous) { state->settings.continuous = continuous; }

void Body::FreezePosition(Axes worldAxes) {
  if (std::exchange(state->frozenPosition, worldAxes) == worldAxes) return;
  state->ApplyMass();
  Wake();
}

void Body::FreezeRotation(Axes axes) {
  if (std::exchange(state->frozenRotation, axes) == axes) return;
  state->ApplyMass();
  Wake();
}

Vec3 Body::CenterOfMass() const { return Current().center; }

void Body::SetCenterOfMass(Vec3 local) {
  // An unchanged centre returns before any work. A NaN never equals anything, so it still reaches
  // the check.
  if (state->customCenter == local || !Accepts(IsFinite(local), "centre of mass")) return;
  state->customCenter = local;
  if (state->IsLive()) {
    TheRegistry().Recenter(*state);
  } else {
    state->center = local;
  }
}

void Body::SetInertia(Vec3 diagonal) {
  if (!Accepts(IsFinite(diagonal), "moment of inertia")) return;
  // Drops the signs, so (1, -2, 3) becomes (1, 2, 3). From here on SetMass no longer scales the
  // inertia.
  state->customInertia = state->inertia = glm::abs(diagonal);
  state->ApplyMass();
}

Vec3 Body::WorldCenterOfMass() const {
  const Pose pose = SolverPose();
  // The centre is unscaled, so position and rotation are enough: a centre of (0, 1, 0) on a body
  // at (5, 0, 0), turned 90 degrees about z, lies at (4, 0, 0).
  return pose.position + pose.rotation * CenterOfMass();
}

Vec3 Body::Velocity() const { return Rounded(state->rigid.getLinearVelocity()); }

Vec3 Body::AngularVelocity() const { return Rounded(state->rigid.getAngularVelocity()); }

Vec3 Body::VelocityAt(Vec3 worldPoint) const {
  // The spin adds its cross product with the arm from the centre of mass: turning at (0, 2, 0), a
  // point 3 along x gains (0, 0, -6).
  return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Body::SetVelocity(Vec3 velocity) {
  // The value is checked first, so a bad one is logged on a kinematic body too.
  if (!Accepts(IsFinite(velocity), "velocity") || IsKinematic()) return;
  state->rigid.setLinearVelocity(Precise(velocity));
  // Setting zero does not wake a sleeping body.
  if (velocity != kZero) Wake();
}

void Body::SetAngularVelocity(Vec3 velocity) {
  if (!Accepts(IsFinite(velocity), "velocity") || IsKinematic()) return;
  state->rigid.setAngularVelocity(Precise(velocity));
  if (velocity != kZero) Wake();
}

void Body::AddForce(Vec3 force, ForceMode mode) {
  if (!Accepts(IsFinite(force), "force") || IsKinematic() || force == kZero) return;
  Accumulator(state->linear, mode) += Precise(force) / (ScalesWithMass(mode) ? Mass() : 1);
  Wake();
}

void Body::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (!Accepts(IsFinite(force) && IsFinite(worldPoint), "force") || IsKinematic()) return;
  // WorldCenterOfMass also brings a live body's mass up to date, so it must run before the inertia
  // is read below.
  const btVector3 torque = Precise(worldPoint - WorldCenterOfMass()).cross(Precise(force));
  // The inverse inertia expects a true torque. In the modes that ignore mass, `force` is an
  // acceleration or a velocity change, so it is multiplied by the mass first: 3 on a 2 kg body
  // counts as 6.
  Accumulator(state->angular, mode) +=
      state->rigid.getInvInertiaTensorWorld() * torque * (ScalesWithMass(mode) ? 1 : Mass());
  AddForce(force, mode);
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
  if (!Accepts(IsFinite(torque), "torque") || IsKinematic() || torque == kZero) return;
  // In the modes that ignore mass, the torque already is an angular acceleration or velocity
  // change, and the identity passes it on unaltered.
  const btMatrix3x3& yielding =
      ScalesWithMass(mode) ? Current().rigid.getInvInertiaTensorWorld() : btMatrix3x3::getIdentity();
  Accumulator(state->angular, mode) += yielding * Precise(torque);
  Wake();
}

void Body::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
  const bool finite = IsFinite(force) && IsFinite(center) && IsFinite(lift) && !std::isnan(radius);
  if (!Accepts(finite, "force") || IsKinematic() || !state->IsLive()) return;
  // At radius 10 with the nearest point 4 away, the share is 1 - 0.4 = 0.6; from 10 on nothing
  // happens. A negative radius counts as 0. If the centre lies inside a collider, the distance is
  // taken to the centre of mass.
  const float share = 1 - Ratio(Distance(NearestPointOf(Current(), center), center), std::max(radius, 0.f));
  if (share <= 0) return;
  // Only the direction and the point of attack use the lowered origin; the fading above is
  // measured from the real centre.
  const Vec3 origin = center + kDown * lift;
  const Vec3 point = NearestPointOf(*state, origin);
  const Vec3 direction = Normalized(point - origin);
  AddForceAt((direction == kZero ? kUp : direction) * force * share, point, mode);
}

Pose Body::SolverPose() const {
  if (!state->IsLive()) return {Position(), Rotation()};
  // Follow has to run before the track is read.
  TheRegistry().Follow(*state);
  return state->track.current;
}

void Body::MoveTo(Vec3 position) {
  if (!Accepts(IsFinite(position), "position")) return;
  // Without a live body there is no step to arrive in, so the object is placed at once.
  if (!state->IsLive()) return Object().SetPosition(position);
  state->targetPosition = position;
  TheRegistry().AddMover(*state);
}

void Body::TurnTo(Quat rotation) {
  if (!Accepts(IsFinite(rotation), "rotation")) return;
  if (!state->IsLive()) return Object().SetRotation(rotation);
  state->targetRotation = Normalized(rotation);
  TheRegistry().AddMover(*state);
}

// A driven body does not count as asleep, even if the solver has it at rest.
bool Body::IsAsleep() const { return !state->IsAwake() && !state->IsDriven(); }

void Body::Wake() {
  if (!IsKinematic()) state->rigid.Wake();
}

void Body::WhenEnabled() { TheRegistry().Add(*state); }

void Body::WhenDisabled() {
  // The joints let go of the body before the registry removes it.
  Simulation::Current().joints.Release(*state);
  TheRegistry().Remove(*state);
  state->Halt();
  state->TakeTarget();
}

void Body::WhenParentChanges() {
  if (state->IsLive()) TheRegistry().Regroup(*state);
}

BodyState& Body::Current() const {
  if (state->IsLive()) TheRegistry().Update(*state);
  return *state;
}

// Returns its argument, so that callers can test and log in one condition.
bool Body::Accepts(bool finite, const char* what) const {
  if (!finite) log::Error("{}: refused a {} that is not finite", Describe(), what);
  return finite;
}

void StepInterpolation::WhenEnabled() { Simulation::Current().AddRig(Object()); }

void StepInterpolation::WhenDisabled() { Simulation::Current().RemoveRig(Object()); }

}  // namespace engine
