/*
 * Each frame the missile asks its locker for a target and turns that into steering for its
 * engines, while the throttle stays fully forward. When the lock is gone it centres the steering
 * and starts a countdown on the detonator. The proximity fuse works beside this and calls the same
 * detonator.
 */
#include "combat/projectiles/missile.h"

#include "combat/ai/maneuvring.h"
#include "combat/engines/vehicle_engines_3d.h"
#include "combat/projectiles/detonator.h"
#include "combat/targeting/target_leader.h"

namespace game::Ulvard::Terrolan {

void TargetProximityTrigger::EachFrame() {
  // This may hold for many frames in a row; the detonator starts only from Reset, so the repeats
  // begin nothing new.
  if (target && target->Object().IsActive() && Distance(Position(), target->Position()) <= triggerDistance)
    detonator->Detonate();
}

void Missile::FillFromHierarchy() {
  constexpr float kTrailFadeTime = 2;
  // Has to run first, as the fuse below is given the detonator that it finds or adds.
  RigidbodyProjectile::FillFromHierarchy();
  engines = Object().GetOrAdd<VehicleEngines3D>();
  engines->FillFromHierarchy();
  targetLocker = Object().GetOrAdd<TargetLocker>();
  targetLocker->FillFromHierarchy();
  targetProximityTrigger = Object().GetOrAdd<TargetProximityTrigger>();
  targetProximityTrigger->detonator = detonator;
  detonator->detonatingDuration = kTrailFadeTime;
  disableAfterDistanceCovered = false;
}

void Missile::SetTarget(Ref<Trackable> target) {
  targetLocker->SetTarget(target);
  // A target that is handed over counts as locked at once. A null one leaves this call out.
  if (target) targetLocker->SetLockState(LockState::Locked);
  if (targetProximityTrigger) targetProximityTrigger->target = target;
}

void Missile::SetLockState(LockState state) {
  targetLocker->SetLockState(state);
  // Even without a lock, so that the next frame counts it as lost and starts the countdown.
  locked = true;
}

float Missile::Speed() const { return engines->GetDefaultMaxSpeedByAxis(false).z; }

void Missile::EachFrame() {
  RigidbodyProjectile::EachFrame();
  if (targetLocker->State() == LockState::Locked && targetLocker->Target()) {
    engines->SetSteeringInputs(SteeringTowards(*targetLocker->Target()));
  } else {
    // The exchange clears the flag as it reads it, so the countdown starts once per lost lock and
    // not on every frame without one.
    if (std::exchange(locked, false)) detonator->BeginDelayedDetonation(noLockLifetime);
    engines->SetSteeringInputs(kZero);
  }
  engines->SetMovementInputs(kForward);
}

Vec3 Missile::SteeringTowards(const Trackable& target) {
  constexpr Vec3 kWithoutBanking{360, 360, 0};
  const Vec3 lead = TargetLeader::GetLeadPosition(Position(), Speed(), target.Position(), target.Velocity());
  // TurnToward is given the controller whose values are returned below, so it must come first.
  Maneuvring::TurnToward(Object(), lead, kWithoutBanking, steeringPIDController);
  return steeringPIDController.GetControlValues();
}

}  // namespace game::Ulvard::Terrolan
