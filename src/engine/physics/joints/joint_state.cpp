/*
 * Keeps a Bullet six-axis constraint in agreement with a joint's fields. Bind finds the two bodies
 * and links the joint to them; Tune makes the constraint once either is dynamic, and sets it up
 * again when what it is made from has changed. Unbind undoes both, the constraint first. While
 * `own` is set the joint is bound, and while `constraint` is set it is in the solver. Anchors and
 * frames build on the pose stored by NoteRestPose, which therefore has to come before them.
 */
#include "engine/physics/joints/joint_state.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine::physics {
namespace {

constexpr int kFirstAngular = 3;  // Bullet numbers the six axes through
// The second of three Euler angles cannot pass a right angle.
constexpr float kMiddleAngleLimit = 85;
constexpr float kHalfTurn = 180;

// Makes the secondary axis perpendicular by removing its part along x: axis (1, 0, 0) with
// secondary (1, 1, 0) gives y = (0, 1, 0) and z = (0, 0, 1). A zero axis becomes kRight, and a
// secondary axis parallel to x, of which nothing remains, is replaced by a perpendicular one.
Quat BasisOf(Vec3 axis, Vec3 secondary) {
  const Vec3 x = Normalized(axis) == kZero ? kRight : Normalized(axis);
  const Vec3 rest = Normalized(ProjectOnPlane(secondary, x));
  const Vec3 y = rest == kZero ? Perpendicular(x) : rest;
  return glm::quat_cast(Mat3(x, y, Cross(x, y)));
}

// Bullet measures a body's frame from its centre of mass, so the anchor is scaled and the centre
// subtracted: anchor x 1 at scale 2 with the centre at 0.5 gives 1.5. Without a body the anchor is
// already in world space.
btTransform FrameIn(const BodyState* body, Vec3 anchor, Quat basis) {
  return Precise(Pose{body ? anchor * body->object->WorldScale() - body->center : anchor, basis});
}

// Returns the axis with the smallest reach to either side. On a tie the earliest in the list wins,
// so axis 1 goes before 2, and 2 before 0.
int NarrowestAxis(const std::array<Leeway, 3>& angular) {
  const auto reach = [&](int axis) { return std::max(-angular[axis].low, angular[axis].high); };
  return std::ranges::min({1, 2, 0}, {}, reach);
}

void SetLeeway(btGeneric6DofSpring2Constraint& constraint, int index, const Leeway& leeway, btScalar unit) {
  const btScalar span = leeway.high - leeway.low;
  const bool isFree = leeway.softLimits || !std::isfinite(span) || (index >= kFirstAngular && span >= 2 * kHalfTurn);
  if (isFree) {
    // Bullet takes a lower limit above the upper one to mean a free axis. Soft limits are left
    // free here because PullTowardsSoftLimits holds them with the spring.
    constraint.setLimit(index, 1, -1);
  } else {
    // Limits given the wrong way round would read as free, so they are put in order: 30 to -20
    // becomes -20 to 30.
    constraint.setLimit(index, std::min(leeway.low, leeway.high) * unit, std::max(leeway.low, leeway.high) * unit);
  }
  constraint.setBounce(index, Clamp01(leeway.bounce));
  const JointSpring& spring = leeway.spring;
  // A damper without stiffness still counts as a spring, but one number that is not finite turns
  // it off.
  const bool isSprung =
      IsFinite(Vec3(spring.stiffness, spring.damper, spring.target)) && spring.stiffness + spring.damper > 0;
  constraint.enableSpring(index, isSprung);
  constraint.setStiffness(index, spring.stiffness);
  constraint.setDamping(index, spring.damper);
  constraint.setEquilibriumPoint(index, spring.target * unit);
}

// A motor that aims for no movement at all, with only so much torque, is dry friction.
void SetFriction(btGeneric6DofSpring2Constraint& constraint, int index, float friction) {
  const bool rubs = std::isfinite(friction) && friction > 0;
  constraint.enableMotor(index, rubs);
  constraint.setTargetVelocity(index, 0);
  constraint.setMaxMotorForce(index, rubs ? friction : 0);
}

}  // namespace

JointState::JointState(Joint& joint) : joint(joint) {}

JointState::~JointState() = default;

void JointState::NoteRestPose() {
  restBody = joint.connectedBody;
  restMatrix = joint.Object().LocalToWorld();
  restRotation = joint.Rotation();
  if (restBody) {
    const SceneObject& base = restBody->Object();
    // Directions and origin are stored relative to the connected body, so that they stay right as
    // it moves: a joint at x 5 on an unturned, unscaled body at x 3 keeps origin 2.
    for (int axis = 0; axis < 3; ++axis) restMatrix[axis] = Vec4(base.VectorToLocal(restMatrix[axis]), 0);
    restMatrix[3] = Vec4(base.PointToLocal(joint.Position()), 1);
    restRotation = Inverse(base.Rotation()) * restRotation;
  }
  if (joint.automaticConnectedAnchor) joint.connectedAnchor = restMatrix * Vec4(joint.anchor, 1);
}

void JointState::Bind(Registry& registry) {
  // One test of the sum is enough, since an infinity or NaN in any of the three carries through
  // the addition.
  if (!IsFinite(joint.anchor + joint.axis + joint.connectedAnchor)) {
    log::Error("{} has an anchor or axis that is not finite, and is switched off", joint.Describe());
    return joint.SetEnabled(false);
  }
  if (own && joint.connectedBody == restBody) return;
  Unbind(registry);
  // A newly connected body is joined as the two stand now; the old rest pose was relative to
  // another body.
  if (joint.connectedBody != restBody) NoteRestPose();
  const Ref<Body> body = joint.Get<Body>();
  if (!body || !body->State().IsLive() || body == restBody) return;
  // A destroyed body must not pass for the world, which a null `other` stands for. The joint stays
  // unbound instead.
  if (restBody.IsStale() || (restBody && !restBody->State().IsLive())) return;
  own = &body->State();
  other = restBody ? &restBody->State() : nullptr;
  isLimb = joint.Is<RagdollJoint>();
  Link(registry, 1);
}

void JointState::Unbind(Registry& registry) {
  if (!own) return;
  // Both steps still need `own` and `other`, so the pointers are cleared last.
  Disengage(registry);
  Link(registry, -1);
  own = other = nullptr;
}

void JointState::Link(Registry& registry, int change) {
  for (const auto& [body, partner] : {std::pair(own, other), std::pair(other, own)}) {
    if (!body) continue;
    if (change > 0) {
      body->joints.push_back(this);
      if (partner) body->spared.push_back(partner);
    } else {
      Remove(body->joints, this);
      Remove(body->spared, partner);
    }
    if (isLimb) body->ragdollJoints += change;
    registry.Rebuild(*body);
  }
}

void JointState::Tune(Registry& registry) {
  if (!own) return;
  if (!own->IsDynamic() && !(other && other->IsDynamic())) return Disengage(registry);
  for (BodyState* body : {own, other}) {
    if (!body || body->IsDynamic()) continue;
    const btTransform before = body->rigid.getWorldTransform();
    registry.Update(*body);
    // A kinematic body that has moved, or has a target to move to, wakes both sides, so that a
    // sleeping partner follows it.
    if (body->targetPosition || body->targetRotation || !(before == body->rigid.getWorldTransform())) WakeBodies();
  }

  // Done before the reading is taken, so that a changed anchor and the connected anchor that
  // follows from it arrive together.
  if (joint.automaticConnectedAnchor) joint.connectedAnchor = restMatrix * Vec4(joint.anchor, 1);
  const Reading now{joint.Dials(),         joint.anchor,      joint.axis,
                    joint.connectedAnchor, own->massRevision, other ? other->massRevision : 0};
  // The cheap reading decides whether Freedoms are worked out at all, and the setup whether the
  // constraint is touched. Changing linearLimit while all three linear motions are Locked alters
  // the reading but not the setup, so the bodies are not woken for it. Mass revisions count
  // because the frames are measured from the centres of mass.
  if (!constraint || now != reading) {
    reading = now;
    const Setup wanted{joint.Freedoms(), now.anchor, now.axis, now.connectedAnchor, now.ownRevision, now.otherRevision};
    if (!constraint || wanted != setup) {
      setup = wanted;
      if (!constraint) Engage(registry);
      Apply();
    }
  }
  if (IsBreakable() && !load) {
    load = std::make_unique<btJointFeedback>(Splat(0), Splat(0), Splat(0), Splat(0));
    constraint->setJointFeedback(load.get());
  }
  // Needed in every tuning, as it depends on where the bodies are and not only on the fields.
  PullTowardsSoftLimits();
}

void JointState::Engage(Registry& registry) {
  btRigidBody& base = other ? other->rigid : btTypedConstraint::getFixedBody();
  // These frames only fill the constructor's arguments; Apply sets the real ones straight after in
  // Tune.
  const btTransform& unset = btTransform::getIdentity();
  constraint = std::make_unique<btGeneric6DofSpring2Constraint>(own->rigid, base, unset, unset);
  registry.solver.Add(*constraint);
  for (BodyState* body : {own, other}) {
    if (!body) continue;
    // Counts the constraints on the body, so that a kinematic one, added to the solver below for
    // their sake, leaves it with the last of them.
    ++body->constraints;
    if (body->rigid.IsInSolver()) continue;
    body->rigid.Assemble({});
    registry.solver.Add(body->rigid);
  }
}

void JointState::Disengage(Registry& registry) {
  if (!constraint) return;
  // The solver lets go before the constraint is freed, and the constraint goes before the load
  // that it points to.
  registry.solver.Remove(*constraint);
  constraint.reset();
  load.reset();
  WakeBodies();
  for (BodyState* body : {own, other}) {
    // The count has to fall for dynamic bodies too, so it comes before the test of IsDynamic.
    if (body && --body->constraints == 0 && !body->IsDynamic()) registry.solver.Remove(body->rigid);
  }
}

void JointState::Apply() {
  const auto soft = [](const Leeway& leeway) { return leeway.softLimits; };
  hasSoftLimits = std::ranges::any_of(setup.freedoms.linear, soft) || std::ranges::any_of(setup.freedoms.angular, soft);
  constexpr RotateOrder kOrderWithMiddle[] = {RO_YXZ, RO_XYZ, RO_XZY};
  const Quat basis = BasisOf(setup.axis, setup.freedoms.secondaryAxis);
  // The middle Euler angle is held within 85 degrees, so the axis that needs the least room gets
  // that place. A ragdoll's default reaches of 70, 40 and 40 choose axis 1 and RO_XYZ, which
  // leaves the twist its full 70.
  const int middle = NarrowestAxis(setup.freedoms.angular);
  constraint->setRotationOrder(kOrderWithMiddle[middle]);
  // The rest rotation on the other side makes the two frames coincide in the rest pose, so angles
  // count from there.
  constraint->setFrames(FrameIn(own, setup.anchor, basis), FrameIn(other, setup.connectedAnchor, restRotation * basis));
  for (int axis = 0; axis < 3; ++axis) {
    SetLeeway(*constraint, axis, setup.freedoms.linear[axis], 1);
    Leeway angular = setup.freedoms.angular[axis];
    // An infinite range is not clamped, as that would turn a free axis into a limited one. With
    // reaches of 120, 100 and 110, axis 1 is the middle and is cut to 85 either way, while the
    // others stay.
    if (IsFinite(angular.high - angular.low)) {
      // Bullet wraps a limit into a half turn either way.
      const float limit = axis == middle ? kMiddleAngleLimit : std::nextafter(kHalfTurn, 0.f);
      angular.low = Clamp(angular.low, -limit, limit);
      angular.high = Clamp(angular.high, -limit, limit);
    }
    SetLeeway(*constraint, kFirstAngular + axis, angular, kDegToRad);
    SetFriction(*constraint, kFirstAngular + axis, setup.freedoms.friction);
  }
  WakeBodies();
}

void JointState::PullTowardsSoftLimits() {
  if (!hasSoftLimits) return;
  for (int index = 0; index < 2 * kFirstAngular; ++index) {
    const bool turns = index >= kFirstAngular;
    const int axis = index % kFirstAngular;
    const Leeway& leeway = (turns ? setup.freedoms.angular : setup.freedoms.linear)[axis];
    if (!leeway.softLimits) continue;
    // Brings the measured angles and offsets up to the bodies' present poses before they are read
    // below.
    constraint->calculateTransforms();
    const btScalar unit = turns ? kDegToRad : 1;
    const btScalar place = turns ? constraint->getAngle(axis) : constraint->getRelativePivotPosition(axis);
    const btScalar allowed = std::min(std::max(place, leeway.low * unit), leeway.high * unit);
    // With limits of -0.1 to 0.1, a place of 0.25 turns the spring on and pulls towards 0.1, while
    // at 0.05 the place is allowed and the spring is off. This replaces the target that SetLeeway
    // set.
    constraint->enableSpring(index, allowed != place);
    constraint->setEquilibriumPoint(index, allowed);
  }
}

bool JointState::IsOverloaded() const {
  if (!load) return false;
  // Bullet's torque is about the centre of mass; the joint bears only that about its anchor.
  const btVector3 arm = constraint->getCalculatedTransformA().getOrigin() - own->rigid.getCenterOfMassPosition();
  // With the anchor 2 m along x and a force of 10 N along y, 20 N·m about z come from the arm
  // alone; taking them off leaves what the joint itself bears.
  const btVector3 torque = load->m_appliedTorqueBodyA - arm.cross(load->m_appliedForceBodyA);
  return load->m_appliedForceBodyA.length() > joint.breakForce || torque.length() > joint.breakTorque;
}

void JointState::WakeBodies() {
  own->body.Wake();
  if (other) other->body.Wake();
}

}  // namespace engine::physics
