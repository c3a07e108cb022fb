#pragma once

#include "altcontroller/movement/walker_part.h"

namespace engine {
class Animator;
}

// The two components of the object that carries the walker's camera.
namespace game {

// Keeps its object on top of the capsule, and tilts it with the look field.
class PelvrinCameraRotation : public WalkerPart {
 public:
  float rotateSpeedSmooth = 0;        // how fast it catches up with the pitch; at 0 it tilts at once
  Vec2 rangeCameraRotation{-90, 90};  // degrees; positive looks down

  void SetRotation(float pitch) { rotateAngle.x = pitch; }

 protected:
  void EachFrame() override;

 private:
  Vec2 rotateAngle;  // X is the pitch
};

// Has the animator beside it bob the view in time with the walker, and jolt it on a jump and after a long fall.
class PelvrinCameraAnimation : public WalkerPart {
 public:
  static constexpr char move[] = "Move";  // a float: 0 at rest, 0.5 walking, 1 running
  static constexpr char jump[] = "Jump";
  static constexpr char fell[] = "Fell";

  float changeAnimationSpeed = 0;  // per second
  float timeToFallAnimation = 0;   // seconds in the air

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override { controller->MoveCondition.Forget(*this); }
  void EachFrame() override;

 private:
  void Show(MoveConditions condition);

  Ref<Animator> cameraAnimator;
  float blendAnimation = 0;  // where the next one is heading
  float currentBlendAnimation = 0;
  float fallTime = 0;  // counts while it is above 0
};

}  // namespace game
