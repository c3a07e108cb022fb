#pragma once

#include "combat/tracking/trackable.h"

namespace game::Ulvard::Terrolan {

class GimbalController;
class TargetLocker;
class TargetSelector;
class Weapon;

// Independent turrets choose, follow and fire by themselves. Manual ones are turned by the vehicle's Weapons. Auto
// ones are given its target, and wait.
enum class TurretMode { Independent, Manual, Auto };

// A weapon on a gimbal. Its kinds decide when to fire.
class Turret : public Component, public ITargetUser {
 public:
  TurretMode turretMode = TurretMode::Independent;
  Ref<GimbalController> gimbalController;
  Ref<Weapon> weapon;
  Ref<TargetSelector> targetSelector;
  bool lockToTarget = false;  // it snaps instead of turning
  bool leadTarget = true;

  // The barrels make up what the gimbal still lacks, once that is less than the threshold.
  bool aimAssist = true;
  float aimAssistAngleThreshold = 3;  // degrees
  Ref<SceneObject> aimAssistReferenceTransform;

  virtual void FillFromHierarchy();
  Ref<Trackable> Target() const { return target; }
  void SetTarget(Ref<Trackable> newTarget) override { target = newTarget; }
  // Degrees between the gimbal and the point that it aims at.
  float FiringAngle() const { return firingAngle; }

 protected:
  void EachFrame() override;

  virtual void UpdateTarget();
  virtual void TrackTarget();
  virtual void TurretControlUpdate() {}

 private:
  Ref<Trackable> target;
  float firingAngle = 0;
};

// Fires in spells of random length while it bears on its target. Times are seconds.
class GunTurret : public Turret {
 public:
  float minFiringInterval = 0.5f, maxFiringInterval = 2;
  float minFiringPeriod = 1, maxFiringPeriod = 2;
  float minFiringAngle = 5;  // degrees off target beyond which it holds fire
  bool noTargetReturnToCenter = true;

 protected:
  void TurretControlUpdate() override;

  virtual void UpdateFiring();
  virtual void StartFiring();
  virtual void StopFiring();

 private:
  bool firing = false;
  float firingStateStartTime = 0;
  float nextFiringStatePeriod = 0;
};

// Launches at random intervals while it has a lock. Times are seconds.
class MissileTurret : public Turret {
 public:
  Ref<TargetLocker> targetLocker;
  float minFiringInterval = 0.5f, maxFiringInterval = 2;
  bool noTargetReturnToCenter = true;

  // Adds a locker if it has none, and makes it look along the gimbal.
  void FillFromHierarchy() override;
  void SetTarget(Ref<Trackable> newTarget) override;

 protected:
  void TurretControlUpdate() override;

  virtual void UpdateFiring();
  virtual void FireOnce();

 private:
  float firingStateStartTime = 0;
  float nextFiringStatePeriod = 0;
};

}  // namespace game::Ulvard::Terrolan
