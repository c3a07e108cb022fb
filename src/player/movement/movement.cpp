/*
 * Turns the player's input into a velocity each frame and moves the character controller by it. A
 * frame first reads the weapon and the ground, then eases the velocity on the ground or adds to it
 * in the air, and moves last. Jumps and boosts raise a flag that keeps walking and the downward
 * stick out of the way until a landing or a disabling clears it.
 */
#include "player/movement/movement.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "player/character/character_behaviour.h"
#include "player/services/game_mode_service.h"
#include "player/weapons/inventory.h"

namespace game {

namespace {

// Upward share of a push: a level direction of length 1 gets 0.35 of lift.
constexpr float kPushLift = 0.35f;

}  // namespace

void Movement::WhenCreated() {
  playerCharacter = PlayerCharacter();
  controller = Get<CharacterController>();
  standingHeight = controller->Height();
}

void Movement::EachFrame() {
  equippedWeapon = playerCharacter->GetInventory()->GetEquipped();
  isGrounded = IsGrounded();
  // Only the change counts. A jump starts on the ground, and its flag must survive frames in which
  // the controller still reports ground.
  if (isGrounded && !wasGrounded) {
    lastJumpTime = 0;
    jumping = false;
  } else if (wasGrounded && !isGrounded) {
    lastJumpTime = clocks::Now();
  }
  MoveCharacter();
  // Comes after the move, because Fall compares it with the new state to spot an edge.
  wasGrounded = isGrounded;
}

// Whoever comes back after a death or a drive does not bring the speed of an old fall along.
void Movement::WhenDisabled() {
  velocity = kZero;
  jumping = false;
}

Vec3 Movement::Input() const {
  const Vec2 axis = ClampLength(playerCharacter->GetInputMovement(), 1);
  return {axis.x, 0, axis.y};
}

Vec3 Movement::WalkingVelocity() const {
  const Vec3 input = Input();
  const float lengthwise = input.z > 0 ? walkingMultiplierForward : walkingMultiplierBackwards;
  return Rotation() * (input * Vec3{walkingMultiplierSideways, 0, lengthwise} * speedWalking);
}

Vec3 Movement::WantedVelocity() const {
  const float burden = equippedWeapon ? equippedWeapon->GetMultiplierMovementSpeed() : 1;
  const Vec3 direction = Rotation() * Input() * burden;
  // Running wins over crouching, and crouching over aiming. The multipliers for each direction
  // apply to plain walking only.
  if (playerCharacter->IsRunning()) return direction * speedRunning;
  if (crouching) return direction * speedCrouching;
  if (playerCharacter->IsAiming()) return direction * speedAiming;
  return WalkingVelocity() * burden;
}

void Movement::MoveCharacter() {
  // While the game is out of focus no speed builds up either.
  if (!controller->IsEnabled()) return;
  const float seconds = clocks::RealDelta();
  if (!isGrounded) {
    Fall(WantedVelocity(), seconds);
  } else if (!jumping) {
    Walk(WantedVelocity(), seconds);
  }

  Vec3 step = velocity * seconds;
  // Replaces any vertical speed with a small fixed push that keeps the controller in touch with
  // the ground. A jump is exempt, or it could not lift off.
  if (isGrounded && !jumping) step.y = -stickToGroundForce;
  controller->Move(step);
}

void Movement::Fall(Vec3 wanted, float seconds) {
  const bool walkedOffAnEdge = wasGrounded && !jumping;
  // After a landing the fall's speed stays in velocity.y, since Walk keeps it and the grounded
  // step ignores it. Without this reset, walking off an edge would start at that old speed.
  if (walkedOffAnEdge) velocity.y = 0;
  velocity += wanted * (accelerationInAir * airControl * seconds);
  velocity.y -= (velocity.y < 0 ? gravity : jumpGravity) * seconds;
}

void Movement::Walk(Vec3 wanted, float seconds) {
  const float rate = wanted == kZero ? deceleration : acceleration;
  velocity = Lerp(velocity, {wanted.x, velocity.y, wanted.z}, seconds * rate);
}

void Movement::WhenCharacterHits(const CharacterHit& hit) {
  const bool bumpsHead = hit.moveDirection.y > 0 && velocity.y > 0;
  // Otherwise the character would hang under the ceiling until gravity had used up its rise.
  if (bumpsHead) velocity.y = 0;
  if (hit.body)
    hit.body->AddForceAt((hit.moveDirection + kUp * kPushLift) * Length(velocity) * rigidbodyPushForce, hit.point);
}

void Movement::Jump() {
  if ((crouching && !canJumpWhileCrouching) || !IsGrounded()) return;
  jumping = true;
  // The launch speed that climbs jumpForce against jumpGravity: with the defaults, sqrt(2 * 100 *
  // 1), about 14.1 m/s.
  velocity.y = std::sqrt(2 * jumpForce * jumpGravity);
  lastJumpTime = clocks::Now();
}

void Movement::JeckPackBoost(float boostForce) {
  velocity = WalkingVelocity();
  velocity.y = boostForce;
  // Lets a boost leave the ground, and stops Fall from taking the lift-off for an edge and zeroing
  // the rise.
  jumping = true;
}

Vec3 Movement::GetVelocity() const { return controller->Velocity(); }

bool Movement::IsGrounded() const { return controller->IsGrounded(); }

bool Movement::CanCrouch(bool newCrouching) const {
  if (!canCrouch || (!IsGrounded() && !canCrouchWhileFalling)) return false;
  if (newCrouching) return true;
  // Standing up needs a free sphere where the head would be, at full height and not at the
  // crouched one.
  const Vec3 head = Position() + kUp * standingHeight;
  return physics::OverlapSphere(head, controller->Radius(), {crouchOverlapsMask, Triggers::Ignore}).empty();
}

void Movement::Crouch(bool newCrouching) {
  crouching = newCrouching;
  const float height = crouching ? crouchHeight : standingHeight;
  controller->SetHeight(height);
  // Half the height keeps the bottom of the shape at the object's origin: a height of 1 puts the
  // centre at 0.5.
  controller->SetCenter(kUp * height / 2.f);
}

void Movement::TryCrouch(bool value) {
  if (value) {
    // A pending wait to stand up would otherwise undo this crouch as soon as there was room.
    standingUp.Stop();
    if (CanCrouch(true)) Crouch(true);
  } else if (crouching && !standingUp.IsRunning()) {
    standingUp = Start(StandUpWhenClear());
  }
}

Routine Movement::StandUpWhenClear() {
  while (!CanCrouch(false)) co_await NextFrame();
  Crouch(false);
}

}  // namespace game
