#pragma once

#include "sandbox/actors/combat_actor_base.h"

namespace engine {
class CapsuleCollider;
class LineRenderer;
class SphereCollider;
}  // namespace engine

namespace game {

// An actor that stands off and burns its target with a laser. It deals its damage on every frame in which the beam
// touches anything.
class Stalker : public CombatActorBase {
 public:
  Ref<SceneObject> aimController;  // where the beam ends; it trails the target
  Ref<LineRenderer> laser;
  Ref<SceneObject> laserStart;
  Ref<SceneObject> sparks;     // at the start of the beam
  Ref<SceneObject> hitEffect;  // at its end
  float _laserLookSpeed = 3;   // per second
  float _laserEndSpeed = 10;   // per second
  bool _dontRotate = false;
  bool _changeDistanceOnFly = false;  // it reaches further while the player is in the spaceship
  Ref<CapsuleCollider> _fightCollider;
  Ref<SphereCollider> _triggerCollider;

  void AttackWithLaser();
  void LaserOff();
  // For good: the laser goes off, and its head no longer follows the beam.
  void StopAiming();

 protected:
  void EachFrame() override;
  void WhenDestroyed() override;
  // Its reach and its beam are seen to on every frame.
  bool HasNothingToDo() const override { return false; }

 private:
  void FitReachToPlayer();
  // Empty unless its target is an actor.
  Ref<Collider> FoesBody() const;
  bool BeamTouchesAnything() const;
  void ShowBeam();
  void TurnIfTargetIsBehind();

  bool rotate = false;  // it is turning round
};

// Turns a bone towards a point, on top of what the animator did.
class AimRig : public Component {
 public:
  Ref<SceneObject> target;
  float weight = 1;
  float maxAngle = 50;  // degrees

 protected:
  void AfterMovement() override;
};

}  // namespace game
