#pragma once

#include "combat/ai/pid_controller.h"
#include "combat/projectiles/rigidbody_projectile.h"
#include "combat/targeting/target_locker.h"

namespace game::Ulvard::Terrolan {

class VehicleEngines3D;

// A proximity fuse: it sets its detonator off once its target is near.
class TargetProximityTrigger : public Component {
 public:
  Ref<Trackable> target;
  float triggerDistance = 10;  // metres
  Ref<Detonator> detonator;

 protected:
  void EachFrame() override;
};

// A projectile with engines, which steers to meet its target for as long as its own locker keeps the lock. Without
// one it flies straight on, and blows itself up after a while.
class Missile : public RigidbodyProjectile, public ITargetUser {
 public:
  float noLockLifetime = 4;  // seconds
  PIDController3D steeringPIDController;
  Ref<TargetLocker> targetLocker;
  Ref<VehicleEngines3D> engines;
  Ref<TargetProximityTrigger> targetProximityTrigger;

  // Also adds engines, a locker and a fuse if it has none.
  void FillFromHierarchy() override;

  void SetTarget(Ref<Trackable> target) override;
  virtual void SetLockState(LockState state);
  // Twice over, so that it pulls clear of its launcher.
  void AddVelocity(Vec3 velocity) override { RigidbodyProjectile::AddVelocity(2.f * velocity); }

  float Speed() const override;
  float Range() const override { return targetLocker->lockingRange; }

 protected:
  void EachFrame() override;

 private:
  Vec3 SteeringTowards(const Trackable& target);

  bool locked = false;
};

}  // namespace game::Ulvard::Terrolan
