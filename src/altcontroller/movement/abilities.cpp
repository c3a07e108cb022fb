/*
 * Adds jumping, crouching and shoving to the walker by writing to its public state: velocity,
 * walking speed, capsule height and condition. Jumping acts at once, while crouching flips a flag
 * that later frames ease towards.
 */
#include "altcontroller/movement/abilities.h"

#include "altcontroller/controls/run_field.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace game {

void PelvrinJump::Jump() {
  if (!Capsule().IsGrounded()) return;
  controller->ChangeMoveCondition(MoveConditions::Jump);
  controller->moveDirection.y = jumpForce;
  // Moves the capsule at once, so its height differs from the one just recorded. Otherwise the
  // walker's next frame could find the height unchanged and clear the upward speed.
  controller->Gravity();
  PlayOnce(jumpSFX);
}

void PelvrinSit::WhenStarted() {
  standHeight = Capsule().Height();
  walkSpeed = controller->walkSpeed;
}

bool PelvrinSit::isStandUp() const {
  const Bounds bounds = Capsule().WorldBounds();
  return !isSit || !physics::CastRay({bounds.center + kUp * bounds.extents.y, kUp}, rayDistance);
}

void PelvrinSit::Sit() {
  if (!isStandUp()) return;
  isSit = !isSit;
  isChangedSitCondition = true;
  controller->ChangeMoveCondition(isSit ? MoveConditions::Sit : MoveConditions::Idle);
  PlaySFX();
}

void PelvrinSit::EachFrame() {
  if (controller->GetMoveCondition() == MoveConditions::Climb) isSit = false;
  // The run zone is switched just once after a change, which leaves it to stamina and ladders in
  // other frames.
  if (std::exchange(isChangedSitCondition, false)) RunField::SetActiveRunField(!isSit);
  // Written in each frame, so a walking speed set on the controller after the start doesn't last.
  controller->walkSpeed = isSit ? sitSpeed : walkSpeed;
  // With a changeSitSpeed of 4, crouching takes a quarter of a second.
  t = MoveTowards(t, isSit ? 1 : 0, clocks::Delta() * changeSitSpeed);
  Capsule().SetHeight(Lerp(standHeight, sitHeight, t));
}

void PelvrinPushObject::WhenCharacterHits(const CharacterHit& hit) {
  if (!hit.body) return;
  const Vec3 push = Normalized(hit.collider->Position() - Position()) + controller->moveDirection * forcePush;
  hit.body->AddForceAt(push, Position(), ForceMode::Impulse);
}

}  // namespace game
