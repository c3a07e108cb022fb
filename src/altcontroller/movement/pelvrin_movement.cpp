/*
 * Drives the walker: a frame settles the vertical speed, picks the condition, steers if grounded,
 * then falls and moves, and turns the body last. Conditions go through ChangeMoveCondition, which
 * tells the listeners. Jumping and climbing use the same public methods from outside.
 */
#include "altcontroller/movement/pelvrin_movement.h"

#include "altcontroller/controls/joystick.h"
#include "altcontroller/controls/run_field.h"
#include "altcontroller/controls/touch_field.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/find.h"

namespace game {

void PelvrinMovement::WhenCreated() {
  joystickInput = Find<Pelvrin::Joystick>();
  touchField = Find<TouchField>();
  runField = Find<RunField>();
  if (!joystickInput) log::Error("Didn't find \"Joystick\" component. Add a joystick to the scene.");
  if (!touchField) log::Error("Didn't find \"TouchField\" component. Add a touch field to the scene.");
  if (!runField) log::Error("Didn't find \"RunField\" component. Add a run field to the scene.");
  controller = Get<CharacterController>();
  SetRotation(Object().Angles().y);
}

void PelvrinMovement::EachFrame() {
  // Neither a floor nor a ceiling lets it gather speed.
  if (Position().y == oldPlayerPositionY) moveDirection.y = 0;
  if (controller->IsGrounded()) {
    // Raised before Steer, which replaces it in the same frame, so listeners hear of the landing
    // but polling code rarely sees it.
    if (moveCondition == MoveConditions::Fall) ChangeMoveCondition(MoveConditions::Fell);
    Steer();
  } else {
    ChangeMoveCondition(MoveConditions::Fall);
  }
  Gravity();

  rotateAngle.y += LookTurn().x;
  FaceYaw(rotateAngle.y);
}

void PelvrinMovement::Steer() {
  const bool runs = runField->IsLockRun();
  // While the run zone is locked, forward is fixed at 1 and the stick only adds a sideways part.
  const Vec3 wish{joystickInput->Horizontal(), 0, runs ? 1 : joystickInput->Vertical()};
  moveDirection = Object().DirectionToWorld(wish) * (runs ? runSpeed : walkSpeed);
  if (Length(moveDirection) < kTinyLength) {
    ChangeMoveCondition(MoveConditions::Idle);
  } else {
    ChangeMoveCondition(runs ? MoveConditions::Run : MoveConditions::Walk);
  }
  // The line above has replaced the whole velocity, fall speed included. A downward part could
  // come only from a tilted body, and is dropped.
  moveDirection.y = std::max(moveDirection.y, 0.f);
}

void PelvrinMovement::Gravity() {
  // Recorded before the move, so that the next frame can tell whether the height changed.
  oldPlayerPositionY = Position().y;
  // Speed changes before position: rising at 5 with gravity 10 and a frame of 0.1 s, it slows to 4
  // and rises 0.4 m.
  moveDirection.y -= gravity * clocks::Delta();
  controller->Move(moveDirection * clocks::Delta());
}

void PelvrinMovement::ChangeMoveCondition(MoveConditions condition) {
  // The new condition is stored before the signal, so a listener that asks for it gets the new
  // one. Setting the same one again is silent.
  if (std::exchange(moveCondition, condition) != condition) MoveCondition.Raise(condition);
}

Vec2 PelvrinMovement::LookTurn() const { return *touchField->touchDist * sensivity * clocks::Delta(); }

void PelvrinMovement::FaceYaw(float yaw) {
  Object().SetRotation(SmoothedTurn(Rotation(), AngleAxis(yaw, kUp), rotateSpeedSmooth));
}

Quat SmoothedTurn(Quat from, Quat to, float rate) { return rate > 0 ? Slerp(from, to, clocks::Delta() * rate) : to; }

}  // namespace game
