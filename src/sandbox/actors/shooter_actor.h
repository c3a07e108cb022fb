#pragma once

#include "sandbox/actors/combat_actor_base.h"

namespace game {

// A shooter's slow projectile. It has no collider: on every frame it tests the stretch that it has just flown.
class ToiletBullet : public Component {
 public:
  float speed = 14;  // m/s
  float _triggerRadius = 0.2f;
  Ref<SceneObject> boomFx;

  // Stops it, shows its impact, and removes it a moment later.
  void Destroy();

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  Routine Expire();
  // Whether that stopped it.
  bool Strike(Collider& collider);

  Vec3 _previousPosition;
  bool _active = true;
};

// An actor that never strikes, but fires at its target whenever that is within range, on the run or not.
class ShooterActor : public CombatActorBase {
 public:
  Ref<ToiletBullet> toiletBulletPrefab;
  Ref<SceneObject> shootPoint;
  float shootDistance = 40;
  float rotateSpeed = 120;  // degrees per second

  void Fight() override {}

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  void RestartShootTimer();
  bool IsTargetInRange() const;
  void Shoot(Vec3 direction);

  float shootTimer = 1;
  float _checkDistanceTimer = 0;
  bool _shootingIsActive = false;  // the target was within range at the latest check
};

}  // namespace game
