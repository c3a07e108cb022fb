#pragma once

#include "app/game.h"

namespace engine {
class CharacterController;
}

namespace game {

class RunField;
class TouchField;
namespace Pelvrin {
class Joystick;
}

// Jump, Fell (it has landed) and Sit only pass: the walker's next frame replaces them.
enum class MoveConditions { Idle, Walk, Run, Jump, Fell, Fall, Climb, Sit };

// The walker. The stick moves its capsule, the run zone makes it run, and the look field turns it. It cannot be
// steered in the air.
class PelvrinMovement : public Component {
 public:
  using Move = Signal<MoveConditions>;

  float sensivity = 0;          // degrees a second, for each pixel dragged in a step
  float rotateSpeedSmooth = 0;  // how fast the body catches up with the yaw; at 0 it turns at once
  float gravity = 0;            // m/s², positive
  float walkSpeed = 0;          // m/s
  float runSpeed = 0;

  Move MoveCondition;  // on every change
  Vec3 moveDirection;  // its velocity

  // Found when it is created.
  Ref<CharacterController> controller;
  Ref<Pelvrin::Joystick> joystickInput;
  Ref<TouchField> touchField;
  Ref<RunField> runField;

  MoveConditions GetMoveCondition() const { return moveCondition; }
  void ChangeMoveCondition(MoveConditions condition);
  bool IsStopMove() const { return moveDirection.x == 0 && moveDirection.z == 0; }
  void SetRotation(float yaw) { rotateAngle.y = yaw; }
  // One frame of falling and moving.
  void Gravity();

  // The degrees by which the look field turns the view in this frame: to the right, and up.
  Vec2 LookTurn() const;
  // One frame of turning the body.
  void FaceYaw(float yaw);

 protected:
  void WhenCreated() override;
  void WhenEnabled() override { SetRotation(Object().Angles().y); }
  void EachFrame() override;

 private:
  void Steer();

  MoveConditions moveCondition = MoveConditions::Walk;
  Vec2 rotateAngle;  // Y is the yaw
  float oldPlayerPositionY = 0;
};

// One frame of a turn that is smoothed at that rate, or made at once unless the rate is positive.
Quat SmoothedTurn(Quat from, Quat to, float rate);

}  // namespace game
