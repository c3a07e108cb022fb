/*
 * Moves a figure through four states. RagdollIn makes the bones dynamic and hands them the
 * character's velocity; after RagdollOut, EachStep waits until the hips are nearly still, and
 * GetUp then moves the root, stores the fallen pose and starts a clip. AfterMovement blends that
 * pose into the clip for half a second and returns to Animated. Both callbacks drop out through
 * PassOver when the state has no use for them, so code that enters a state which needs one must
 * call BringBack.
 */
#include "sandbox/ragdoll/wd_ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/joint.h"

namespace game::Aldrevo::Sorvath::Scripts::Charachter {
namespace {

constexpr float kBlendTime = 0.5f;      // seconds
constexpr float kJointEaseTime = 0.3f;  // seconds
constexpr float kWideOpen = 177;        // degrees
constexpr float kRestingSpeed = 0.1f;   // m/s
// Its joints rub once its hips have fallen and are this slow again: as it falls it flails freely, and once down its
// limbs soon come to rest. Hips that have not started to fall by the time it takes to topple are already down.
constexpr float kLyingSpeed = 0.3f;   // m/s
constexpr float kToppleTime = 0.5f;   // seconds
constexpr float kTumblingFall = -10;  // m/s
constexpr float kExtraMoveScale = 0.01f;
constexpr float kSameRotationDot = 0.999999f;

bool Differ(Vec3 a, Vec3 b) { return LengthSquared(a - b) >= Square(kTinyLength); }
Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

struct JointLimits {
  float lowTwist, highTwist, swing1, swing2;

  // From wide open at 0 to these limits at 1.
  void Apply(RagdollJoint& joint, float shut) const {
    joint.lowTwist = Lerp(-kWideOpen, lowTwist, shut);
    joint.highTwist = Lerp(kWideOpen, highTwist, shut);
    joint.swing1 = Lerp(kWideOpen, swing1, shut);
    joint.swing2 = Lerp(kWideOpen, swing2, shut);
  }
};

}  // namespace

void WdRagdoll::WhenStarted() {
  // RagdollIn may have run before the start, and making the bones kinematic here would undo it.
  if (IsRagdolled()) return;
  FindParts();
  ActivateRagdollParts(false);
}

void WdRagdoll::FindParts() {
  if (_hipsTransformRigid) return;
  _anim = Get<Animator>();
  _wdRagdollCharacter = Get<IWdRagdollCharacter>();
  _hipsTransformRigid = _hipsTransform->Get<Body>();
  for (const Ref<Body> body : GetAllInChildren<Body>()) {
    if (&body->Object() == &Object()) continue;
    const Ref<RagdollJoint> joint = body->Get<RagdollJoint>();
    _rigids.push_back({body, joint, joint ? joint->connectedAnchor : kZero, joint ? joint->friction : 0});
    if (joint) joint->friction = 0;
  }
  for (const Ref<SceneObject> part : Object().Tree()) _transforms.push_back({.Transform = part});
}

void WdRagdoll::RagdollIn() {
  // It may be killed in the frame in which it was placed, before it has started.
  FindParts();
  // Must come before CharacterVelocity is read: the character notes its velocity in
  // CharacterEnable, before its own body is stopped.
  ActivateRagdollParts(true);
  _anim->SetEnabled(false);
  _state = RagdollState::Ragdolled;
  // Comes after the state is set, as SetHeld starts the wait for friction only if the figure is
  // limp.
  SetHeld(_held);
  const Vec3 velocity = _wdRagdollCharacter->CharacterVelocity();
  for (const RigidComponent& part : _rigids) part.RigidBody->SetVelocity(velocity);
}

void WdRagdoll::RagdollOut() {
  if (_state != RagdollState::Ragdolled) return;
  _state = RagdollState::WaitStablePosition;
  BringBack(Callback::EachStep);
}

void WdRagdoll::SetIsRagdolled(bool ragdolled) {
  if (ragdolled) {
    RagdollIn();
  } else {
    RagdollOut();
  }
}

void WdRagdoll::SetHeld(bool held) {
  _held = held;
  _rubbing.Stop();
  RubJoints(false);
  if (!held && IsRagdolled()) _rubbing = Start(RubJointsOnceStill());
}

void WdRagdoll::RubJoints(bool rub) {
  for (const RigidComponent& part : _rigids) {
    if (part.Joint) part.Joint->friction = rub ? part.Friction : 0;
  }
}

Routine WdRagdoll::RubJointsOnceStill() {
  const auto isLying = [this] { return Length(_hipsTransformRigid->Velocity()) < kLyingSpeed; };
  // Ends early once the hips move: if they do so after 0.2 s, the second loop takes over and waits
  // until they are slower than 0.3 m/s again.
  for (float waited = 0; waited < kToppleTime && isLying(); waited += clocks::StepDelta()) co_await NextStep();
  while (!isLying()) co_await NextStep();
  RubJoints(true);
}

void WdRagdoll::ActivateRagdollParts(bool active) {
  _wdRagdollCharacter->CharacterEnable(!active);
  for (const RigidComponent& part : _rigids) {
    part.RigidBody->SetKinematic(!active);
    // EaseJointShut clears this flag while it runs, so a joint still easing from an earlier fall
    // is not started again with its half-open limits taken for its own.
    if (active && part.Joint && part.Joint->automaticConnectedAnchor) Start(EaseJointShut(part));
  }
}

// A clip may have bent a joint past its limits, which would fling the limb if they all applied at once.
Routine WdRagdoll::EaseJointShut(RigidComponent part) {
  const Ref<RagdollJoint> joint = part.Joint;
  // Copied before Apply overwrites them: a high twist of 20 degrees begins at 177 and is at 98.5
  // halfway, after 0.15 s.
  const JointLimits limits{joint->lowTwist, joint->highTwist, joint->swing1, joint->swing2};
  const Vec3 start = joint->connectedBody->Object().PointToLocal(joint->Position());
  joint->automaticConnectedAnchor = false;
  for (float shut = 0; shut < 1; shut += clocks::Delta() / kJointEaseTime) {
    joint->connectedAnchor = Lerp(start, part.ConnectedAnchorDefault, shut);
    limits.Apply(*joint, shut);
    co_await NextFrame();
  }
  // The loop never applies a full 1, so the exact anchor is set here and the exact limits below.
  joint->connectedAnchor = part.ConnectedAnchorDefault;
  co_await NextStep();
  joint->automaticConnectedAnchor = true;
  limits.Apply(*joint, 1);
}

void WdRagdoll::EachStep() {
  if (_state == RagdollState::WaitStablePosition) {
    if (Length(_hipsTransformRigid->Velocity()) < kRestingSpeed) GetUp();
  } else if (_state == RagdollState::Animated && _wdRagdollCharacter->CharacterVelocity().y < kTumblingFall) {
    // Going limp and straight out again leaves it in WaitStablePosition, so it gets up once its
    // hips have come to rest.
    RagdollIn();
    RagdollOut();
  }
  // Limp or blending, it has nothing to look for until it is let go or stands.
  if (_state == RagdollState::Ragdolled || _state == RagdollState::BlendToAnim) PassOver(Callback::EachStep);
}

void WdRagdoll::GetUp() {
  _ragdollingEndTime = clocks::Now();
  _anim->SetEnabled(true);
  _state = RagdollState::BlendToAnim;
  BringBack(Callback::AfterMovement);
  _storedHipsPositionPrivAnim = _storedHipsPositionPrivBlend = kZero;
  _storedHipsPosition = _hipsTransform->Position();

  const bool onBack = LiesOnBack();
  BringRootUnderHips(onBack);
  // Local poses are relative to the parent, so they are stored after the root has been brought
  // under the hips.
  for (TransformComponent& part : _transforms) part.Store();
  _anim->Play(onBack ? _animationGetUpFromBack : _animationGetUpFromBelly);
  ActivateRagdollParts(false);
}

// Turning the body over swaps its legs as seen from above. With the legs 0.1 m out to each side
// and 0.1 m towards the feet, turning the left one onto +x brings the right one to z = 0.14 when
// it lies on its belly, and to -0.14 on its back.
bool WdRagdoll::LiesOnBack() const {
  const Vec3 hips = _hipsTransform->Position();
  const Vec3 left = Level(leftUpperLeg->Position() - hips);
  const Vec3 right = Level(rightUpperLeg->Position() - hips);
  return (FromToRotation(left, kRight) * right).z < 0;
}

// Passes over its own limbs, and with no ground below falls back on the height of the hips.
float WdRagdoll::FloorHeight() const {
  const Vec3 hips = _hipsTransform->Position();
  for (const RayHit& hit : physics::CastRayAll({hips, kDown}, kInfinity, {kAllLayers, Triggers::Ignore})) {
    if (!hit.Object().IsWithin(Object())) return hit.point.y;
  }
  return hips.y;
}

// The body stays as it lies, while the root comes to face the way in which it will stand up.
void WdRagdoll::BringRootUnderHips(bool onBack) {
  // Moving the root carries the hips along, so their pose is kept here and put back at the end.
  const Pose hips{_hipsTransform->Position(), _hipsTransform->Rotation()};
  const Vec3 towardsFeet = Normalized(Level(hips.position - head->Position()));
  Object().SetPose({hips.position.x, FloorHeight(), hips.position.z},
                   LookRotation(onBack ? towardsFeet : -towardsFeet));
  _hipsTransform->SetPose(hips.position, hips.rotation);
}

void WdRagdoll::AfterMovement() {
  if (_state != RagdollState::BlendToAnim) {
    PassOver(Callback::AfterMovement);
    return;
  }
  // 1 is the fallen pose and 0 the clip: 0.1 s after rising began it is 0.8. The clamp makes the
  // end exactly 0, on which the test below relies.
  const float blend = Clamp01(1 - (clocks::Now() - _ragdollingEndTime) / kBlendTime);

  const Vec3 hips = _hipsTransform->Position();
  // A position other than the last one written here is the animator's. Otherwise the animator's
  // previous one is used again, so that the blend does not feed on its own result.
  if (Differ(hips, _storedHipsPositionPrivBlend)) _storedHipsPositionPrivAnim = hips;
  _storedHipsPositionPrivBlend = Lerp(_storedHipsPositionPrivAnim, _storedHipsPosition, blend);
  _hipsTransform->SetPosition(_storedHipsPositionPrivBlend);

  for (TransformComponent& part : _transforms) part.Blend(blend);
  if (blend != 0) return;
  _state = RagdollState::Animated;
  BringBack(Callback::EachStep);
}

void WdRagdoll::TransformComponent::Store() {
  if (!Transform) return;
  StoredRotation = PrivRotation = Transform->LocalRotation();
  StoredPosition = PrivPosition = Transform->LocalPosition();
}

// Only what the animator has written since the last time is blended.
void WdRagdoll::TransformComponent::Blend(float towardsStored) {
  if (!Transform) return;
  // The dot is the cosine of half the angle between the two, so a turn of less than about 0.16
  // degrees counts as unchanged.
  if (Dot(Transform->LocalRotation(), PrivRotation) <= kSameRotationDot) {
    PrivRotation = Slerp(Transform->LocalRotation(), StoredRotation, towardsStored);
    Transform->SetLocalRotation(PrivRotation);
  }
  if (Differ(Transform->LocalPosition(), PrivPosition)) {
    PrivPosition = Slerp(Transform->LocalPosition(), StoredPosition, towardsStored);
    Transform->SetLocalPosition(PrivPosition);
  }
}

std::optional<RayHit> WdRagdoll::Raycast(const Ray& ray, float distance) const {
  for (const RayHit& hit : physics::CastRayAll(ray, distance, {kAllLayers, Triggers::Ignore})) {
    if (&hit.Object() != &Object() && &hit.Object().Root() == &Object().Root()) return hit;
  }
  return std::nullopt;
}

void WdRagdoll::AddExtraMove(Vec3 move) {
  if (!IsRagdolled()) return;
  // A level move of length 1 adds 1 * 5 * 0.01 = 0.05 m/s to each limb per call.
  for (const RigidComponent& part : _rigids) part.RigidBody->AddVelocity(Level(move) * AirSpeed * kExtraMoveScale);
}

}  // namespace game::Aldrevo::Sorvath::Scripts::Charachter
