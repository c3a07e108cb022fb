#pragma once

#include "app/game.h"

namespace engine {
class CharacterController;
}

namespace game {

class CharacterBehaviour;
class WeaponBehaviour;

// How the character gets about.
class MovementBehaviour : public Component {
 public:
  // The scaled time at which it left the ground; 0 while it stands.
  virtual float GetLastJumpTime() const = 0;
  virtual float GetMultiplierForward() const = 0;
  virtual float GetMultiplierSideways() const = 0;
  virtual float GetMultiplierBackwards() const = 0;
  virtual Vec3 GetVelocity() const = 0;
  virtual bool IsGrounded() const = 0;
  // Before this frame's move.
  virtual bool WasGrounded() const = 0;
  virtual bool IsJumping() const = 0;
  virtual bool CanCrouch(bool newCrouching) const = 0;
  virtual bool IsCrouching() const = 0;

  virtual void Jump() = 0;
  // Call it on every frame of a boost: it rises at `boostForce` m/s.
  virtual void JeckPackBoost(float boostForce) = 0;
  virtual void Crouch(bool crouching) = 0;
  // Standing up waits for head room.
  virtual void TryCrouch(bool value) = 0;
  virtual void TryToggleCrouch() = 0;
};

// Drives the character controller on its object. It runs on real time, so slow motion does not slow the player.
class Movement : public MovementBehaviour {
 public:
  float acceleration = 9;  // the share of the gap to the wanted velocity that a second closes
  float accelerationInAir = 3;
  float deceleration = 11;
  float speedWalking = 4;  // m/s
  float speedAiming = 3.2f;
  float speedCrouching = 3.5f;
  float speedRunning = 6.8f;
  float walkingMultiplierForward = 1, walkingMultiplierSideways = 1, walkingMultiplierBackwards = 1;
  float airControl = 0.8f;
  float gravity = 1.1f;              // m/s², while falling
  float jumpGravity = 1;             // while rising
  float jumpForce = 100;             // the height of a jump
  float stickToGroundForce = 0.03f;  // metres a frame
  bool canCrouch = true;
  bool canCrouchWhileFalling = false;
  bool canJumpWhileCrouching = true;
  float crouchHeight = 1;
  LayerMask crouchOverlapsMask;  // what blocks standing up
  float rigidbodyPushForce = 1;

  float GetLastJumpTime() const override { return lastJumpTime; }
  float GetMultiplierForward() const override { return walkingMultiplierForward; }
  float GetMultiplierSideways() const override { return walkingMultiplierSideways; }
  float GetMultiplierBackwards() const override { return walkingMultiplierBackwards; }
  Vec3 GetVelocity() const override;
  bool IsGrounded() const override;
  bool WasGrounded() const override { return wasGrounded; }
  bool IsJumping() const override { return jumping; }
  bool CanCrouch(bool newCrouching) const override;
  bool IsCrouching() const override { return crouching; }

  void Jump() override;
  void JeckPackBoost(float boostForce) override;
  void Crouch(bool newCrouching) override;
  void TryCrouch(bool value) override;
  void TryToggleCrouch() override { TryCrouch(!crouching); }

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void WhenDisabled() override;
  void WhenCharacterHits(const CharacterHit& hit) override;

 private:
  Vec3 Input() const;
  Vec3 WalkingVelocity() const;
  Vec3 WantedVelocity() const;
  void MoveCharacter();
  void Fall(Vec3 wanted, float seconds);
  void Walk(Vec3 wanted, float seconds);
  Routine StandUpWhenClear();

  Ref<CharacterController> controller;
  Ref<CharacterBehaviour> playerCharacter;
  Ref<WeaponBehaviour> equippedWeapon;
  float standingHeight = 0;
  Vec3 velocity;
  bool isGrounded = false, wasGrounded = false, jumping = false, crouching = false;
  float lastJumpTime = 0;
  RoutineHandle standingUp;
};

}  // namespace game
