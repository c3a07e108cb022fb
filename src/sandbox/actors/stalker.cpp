#include "sandbox/actors/stalker.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"

namespace game {
namespace {

constexpr float kGroundReach = 30;
constexpr float kShipReach = 100;
constexpr float kFightMargin = 2;  // a fight starts this far inside its reach
constexpr float kGrazingDistance = 0.001f;
constexpr float kStartTurningAngle = 90;
constexpr float kStopTurningAngle = 20;

}  // namespace

void Stalker::EachFrame() {
  CombatActorBase::EachFrame();
  if (_changeDistanceOnFly) FitReachToPlayer();
  // A flier breaks off when anybody leaves its trigger; on the ground, no actor but the target matters.
  if (!_canFly) physics::Disregard(*fightCollider, LayerMask::Of(layer::kEnemy), FoesBody());
}

void Stalker::FitReachToPlayer() {
  const float reach = IsPlayerInShip() ? kShipReach : kGroundReach;
  _triggerCollider->SetRadius(reach);
  _fightCollider->SetRadius(reach);
  _startFightDistance = reach - kFightMargin;
  _flyStopDistance = reach;
}

void Stalker::WhenDestroyed() {
  CombatActorBase::WhenDestroyed();
  // While the laser is on, the aim point is not its child.
  if (aimController) aimController->Destroy();
}

void Stalker::AttackWithLaser() {
  SetIdle();
  if (aimController->Parent()) aimController->SetParent(nullptr);
  const Vec3 middle = currentTarget->Position() + kUp * (currentTarget->LocalScale().y / 2);
  aimController->SetPosition(Lerp(aimController->Position(), middle, clocks::Delta() * _laserEndSpeed));
  ShowBeam();
  TurnIfTargetIsBehind();

  const bool touches = BeamTouchesAnything();
  hitEffect->SetActive(touches);
  if (touches) Fight();
}

// Mostly it ends in its foe, which is far quicker to see than to search a crowd.
bool Stalker::BeamTouchesAnything() const {
  const Vec3 end = aimController->Position();
  const Ref<Collider> foe = FoesBody();
  if (foe && foe->IsRunning() && Distance(foe->ClosestPoint(end), end) < kGrazingDistance) return true;
  return physics::CastLine(laserStart->Position(), end, {kAllLayers}).has_value();
}

Ref<Collider> Stalker::FoesBody() const {
  const Ref<CombatActorBase> foe = currentTarget ? currentTarget->Get<CombatActorBase>() : nullptr;
  return foe ? foe->interactableCollider : nullptr;
}

void Stalker::ShowBeam() {
  const Vec3 start = laserStart->Position();
  const Vec3 end = aimController->Position();
  laser->Object().SetActive(true);
  laser->points = {start, end};
  sparks->SetPose(start, LookRotation(end - start));
  hitEffect->SetPose(end, LookRotation(start - end));
}

void Stalker::TurnIfTargetIsBehind() {
  const Vec3 toTarget = ProjectOnPlane(currentTarget->Position() - Position(), kUp);
  const float angle = Angle(Object().Forward(), toTarget);
  if (angle > kStartTurningAngle) rotate = true;
  if (angle < kStopTurningAngle || _dontRotate) rotate = false;
  if (rotate) Object().SetRotation(Slerp(Rotation(), LookRotation(toTarget), clocks::Delta() * _laserLookSpeed));
}

void Stalker::LaserOff() {
  laser->Object().SetActive(false);
  if (!aimController->Parent()) aimController->SetParent(Object());
}

void Stalker::StopAiming() {
  LaserOff();
  if (const Ref<AimRig> rig = GetInChildren<AimRig>()) rig->weight = 0;
}

void AimRig::AfterMovement() {
  // A point that hangs under its owner is parked, and a bone that no animator resets would turn on and on.
  if (weight == 0 || !target || target->Parent() || !GetInParents<Animator>()->IsEnabled()) return;
  const Quat aimed = RotateTowards(Rotation(), LookRotation(target->Position() - Position()), maxAngle);
  Object().SetRotation(Slerp(Rotation(), aimed, weight));
}

}  // namespace game
