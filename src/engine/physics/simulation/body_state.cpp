/*
 * Derives mass, centre and inertia from a body's colliders and carries its pose and velocities
 * through a step. Weigh works out the mass and ends in ApplyMass, which hands it to Bullet. The
 * solver's frame has its origin at the centre of mass, so FrameAt and ArriveAt convert between it
 * and the object's pose. Accelerate spends the pushes gathered since the last step on a dynamic
 * body, and sends a kinematic one to AimAtTarget, which picks the velocity that reaches the target
 * in one step.
 */
#include "engine/physics/simulation/body_state.h"

#include <LinearMath/btTransformUtil.h>

namespace engine::physics {
namespace {

static_assert(alignof(BodyState) <= PieceStore::kAlignment && alignof(Body) <= PieceStore::kAlignment);

constexpr btScalar kMaxSpeed = 100'000;   // m/s
constexpr btScalar kMaxAngularSpeed = 7;  // radians a second
constexpr float kBareInertia = 0.1f;      // m², of a body without colliders
// A needle would spin up wildly: no axis has less than this share of the largest inertia.
constexpr float kLeastInertiaShare = 0.02f;
// What keeps a chain of light limbs from twitching.
constexpr float kLimbInertia = 0.02f;  // m²
constexpr float kLimbDrag = 0.05f;
constexpr float kLimbAngularDrag = 1.9f;

uint64_t bodiesBuilt = 0;

// One for a free axis and zero for a frozen one, so multiplying by it strips the frozen motion.
btVector3 FreeAxes(Axes frozen) { return btVector3(!frozen.x, !frozen.y, !frozen.z); }

btVector3 Capped(const btVector3& v, btScalar limit) {
  return v.length2() > limit * limit ? v * (limit / v.length()) : v;
}

// About the body's axes through `center`, for one kilogram.
Vec3 InertiaAbout(Vec3 center, const Form& form, const Pose& middle) {
  // The parallel-axis term comes first: an arm of (3, 0, 0) gives (0, 9, 9). The form's own
  // inertia is then turned into the body's axes, of which just the diagonal is kept.
  const Mat3 basis = glm::mat3_cast(middle.rotation);
  const Vec3 own = form.UnitInertia(), arm = middle.position - center;
  Vec3 inertia = LengthSquared(arm) - arm * arm;
  for (int axis = 0; axis < 3; ++axis) inertia += basis[axis] * basis[axis] * own[axis];
  return inertia;
}

Pose MiddleOf(const ColliderState& collider) {
  const Pose pose = collider.PoseInBody();
  return {pose.position + pose.rotation * collider.shape.form.bounds.center, pose.rotation};
}

}  // namespace

// An acceleration counts by its time, a velocity change in full: 10 m/s² over 0.02 s and a change
// of 1 m/s give 1.2 m/s. Clearing both makes each push act once.
btVector3 BodyState::Push::Take(btScalar seconds) {
  const btVector3 change = acceleration * seconds + velocityChange;
  *this = {};
  return change;
}

BodyState::BodyState(Body& body, BodySettings settings) : body(body), serial(++bodiesBuilt), settings(settings) {
  rigid.owner = this;
}

btTransform BodyState::FrameAt(const Pose& pose) const {
  btTransform frame = Precise(pose);
  // The right side still uses the object's origin, so the centre is turned and moved by the pose
  // before it becomes the new origin.
  frame.setOrigin(frame(Precise(center)));
  return frame;
}

// Solid colliders weigh by volume, as if of one density: volumes 1 and 3 at x = 0 and x = 4 put
// the centre at 12 / 4 = 3. The core is the one with the largest inner radius, the earlier of two
// equals.
void BodyState::Weigh() {
  float volume = 0;
  Vec3 moment;
  core = nullptr;
  for (ColliderState* collider : colliders) {
    if (!collider->IsSolid()) continue;
    const Form& form = collider->shape.form;
    volume += form.Volume();
    moment += MiddleOf(*collider).position * form.Volume();
    if (!core || form.InnerRadius() > core->shape.form.InnerRadius()) core = collider;
  }
  // No core means that no solid was found, so the zero volume is not divided by.
  const Vec3 natural = core ? moment / volume : kZero;
  center = customCenter.value_or(natural);
  coreOffset = core ? MiddleOf(*core).position - center : kZero;
  coreRadius = core ? core->shape.form.InnerRadius() : 0;

  Vec3 spread(core ? 0 : kBareInertia);
  for (const ColliderState* collider : colliders) {
    const Form& form = collider->shape.form;
    if (collider->IsSolid()) spread += InertiaAbout(natural, form, MiddleOf(*collider)) * (form.Volume() / volume);
  }
  // Inertia per kilogram is in m², so its root is a length: 4 m² gives a size of 2 m.
  const float widest = std::max({spread.x, spread.y, spread.z});
  size = std::sqrt(widest);
  // A custom inertia is used as given; the least share and the mass apply just to the derived one.
  // A spread of (0.001, 1, 1) becomes (0.02, 1, 1) before the mass.
  inertia = customInertia.value_or(glm::max(spread, widest * kLeastInertiaShare) * settings.mass);

  massIsStale = false;
  ++massRevision;
  ApplyMass();
  // The centre may have shifted within the body, so the solver's frame is set anew for the same
  // pose.
  rigid.setCenterOfMassTransform(FrameAt(track.current));
}

void BodyState::ApplyMass() {
  const btVector3 steadied = Precise(inertia + (ragdollJoints > 0 ? kLimbInertia * settings.mass : 0));
  // Bullet takes no inertia to mean that the axis does not turn.
  rigid.setMassProps(IsDynamic() ? settings.mass : 0, IsDynamic() ? steadied * FreeAxes(frozenRotation) : Splat(0));
  rigid.setLinearFactor(FreeAxes(frozenPosition));
  // The world inertia is derived from the local one, so this must follow setMassProps.
  rigid.updateInertiaTensor();
  rigid.SetRole(IsDynamic() ? Role::Dynamic : Role::Mobile);
}

std::vector<SolverBody::Part> BodyState::SolidParts() const {
  std::vector<SolverBody::Part> parts;
  for (ColliderState* collider : colliders) {
    if (!IsDynamic() || !collider->IsSolid() || collider->shape.IsSurface()) continue;
    const Pose pose = collider->PoseInBody();
    parts.push_back({collider, {pose.position - center, pose.rotation}});
  }
  return parts;
}

// Pending pushes go too. A kinematic body comes through here on every Accelerate, so forces given
// to it do not pile up until it turns dynamic.
void BodyState::Halt() {
  rigid.setLinearVelocity(Splat(0));
  rigid.setAngularVelocity(Splat(0));
  velocityBefore = velocityGain = Splat(0);
  linear = angular = {};
}

void BodyState::Accelerate(btScalar seconds, const btVector3& gravity) {
  if (!IsDynamic()) return AimAtTarget(seconds);
  const bool isLimb = ragdollJoints > 0;
  const btScalar drag = std::max(settings.drag, isLimb ? kLimbDrag : 0);
  const btScalar angularDrag = std::max(settings.angularDrag, isLimb ? kLimbAngularDrag : 0);

  if (settings.gravity) linear.acceleration += gravity;
  // Must come before Take, which clears the acceleration. Sudden velocity changes are not part of
  // the gain.
  velocityGain = linear.acceleration * rigid.getLinearFactor() * seconds;
  // Dividing, rather than subtracting, keeps a strong drag from reversing the motion: 10 m/s with
  // a drag of 50 over 0.02 s becomes 5 m/s.
  const btVector3 velocity = (rigid.getLinearVelocity() + linear.Take(seconds)) / (1 + drag * seconds);
  velocityBefore = Capped(velocity * rigid.getLinearFactor(), kMaxSpeed);
  rigid.setLinearVelocity(velocityBefore);

  btVector3 spin = (rigid.getAngularVelocity() + angular.Take(seconds)) / (1 + angularDrag * seconds);
  if (frozenRotation != kNoAxes) {
    const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
    // Rotation is frozen about the body's own axes: `spin * basis` brings the spin into them, the
    // factor clears the frozen ones, and `basis *` turns it back into the world.
    spin = basis * (spin * basis * FreeAxes(frozenRotation));
  }
  rigid.setAngularVelocity(Capped(spin, kMaxAngularSpeed));
}

void BodyState::AimAtTarget(btScalar seconds) {
  Halt();
  // With no target the body stays halted, and IsDriven is false.
  if (!targetPosition && !targetRotation) return;
  const Pose target{targetPosition.value_or(track.current.position), targetRotation.value_or(track.current.rotation)};
  btVector3 spin;
  // The velocity is measured from the solver's frame, so that must first stand exactly at the
  // current pose.
  rigid.setCenterOfMassTransform(FrameAt(track.current));
  btTransformUtil::calculateVelocity(rigid.getWorldTransform(), FrameAt(target), seconds, velocityBefore, spin);
  rigid.setLinearVelocity(velocityBefore);
  // Without a target rotation both frames are turned alike, and whatever spin came out would be
  // rounding.
  rigid.setAngularVelocity(targetRotation ? spin : Splat(0));
}

btTransform BodyState::Advanced(btScalar seconds) const {
  btTransform frame;
  btTransformUtil::integrateTransform(rigid.getWorldTransform(), rigid.getLinearVelocity(), rigid.getAngularVelocity(),
                                      seconds, frame);
  return frame;
}

// The reverse of FrameAt: seen from the centre of mass, the object's origin lies at `-center`.
void BodyState::ArriveAt(const btTransform& frame) {
  rigid.setCenterOfMassTransform(frame);
  track.current = {Rounded(frame(Precise(-center))), Rounded(frame.getRotation())};
}

// Emptied as it is read, so a target serves one step; a half that was not set falls back to the
// current pose.
Pose BodyState::TakeTarget() {
  return {std::exchange(targetPosition, {}).value_or(track.current.position),
          std::exchange(targetRotation, {}).value_or(track.current.rotation)};
}

Body* NearestBody(const SceneObject* object) {
  for (; object; object = object->Parent().TryGet()) {
    Body* body = object->Get<Body>().TryGet();
    if (body && body->IsEnabled()) return body;
  }
  return nullptr;
}

// A body that is not live is passed over, and the search goes on from the parent of its object.
BodyState* NearestLiveBody(const SceneObject* object) {
  Body* body = NearestBody(object);
  while (body && !body->State().IsLive()) body = NearestBody(body->Object().Parent().TryGet());
  return body ? &body->State() : nullptr;
}

}  // namespace engine::physics
