/*
 * Places and tilts the walker's camera, and feeds its animator from the walker's conditions. The
 * rotation works frame by frame from the capsule and the look field. The animation hears of
 * condition changes through the signal, which set a target or start a clip, and its own frames
 * ease the blend and time the fall.
 */
#include "altcontroller/movement/head.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

constexpr float kRestBlend = 0, kWalkBlend = 0.5f, kRunBlend = 1;

}  // namespace

void PelvrinCameraRotation::EachFrame() {
  const Bounds bounds = Capsule().WorldBounds();
  // The top is read anew in each frame, so the view sinks and rises with a crouch.
  Object().SetPosition(bounds.center + kUp * bounds.extents.y);
  // LookTurn counts up as positive but the pitch counts down as positive, hence the minus.
  // Clamping the stored pitch means that dragging past the limit builds up no excess to undo.
  rotateAngle.x = Clamp(rotateAngle.x - controller->LookTurn().y, rangeCameraRotation.x, rangeCameraRotation.y);
  Object().SetLocalRotation(SmoothedTurn(Object().LocalRotation(), Euler(rotateAngle.x, 0, 0), rotateSpeedSmooth));
}

void PelvrinCameraAnimation::WhenCreated() {
  WalkerPart::WhenCreated();
  cameraAnimator = Get<Animator>();
}

void PelvrinCameraAnimation::WhenEnabled() { controller->MoveCondition.Listen(*this, &PelvrinCameraAnimation::Show); }

void PelvrinCameraAnimation::Show(MoveConditions condition) {
  switch (condition) {
    case MoveConditions::Idle:
    case MoveConditions::Climb:
      blendAnimation = kRestBlend;
      break;
    case MoveConditions::Walk:
      blendAnimation = kWalkBlend;
      break;
    case MoveConditions::Run:
      blendAnimation = kRunBlend;
      break;
    case MoveConditions::Jump:
      cameraAnimator->Play(jump);
      break;
    case MoveConditions::Fall:
      // Fall is signalled once, on the change, so this only starts the count. EachFrame carries it
      // on while it is above 0.
      fallTime += clocks::Delta();
      break;
    case MoveConditions::Fell:
      if (std::exchange(fallTime, 0) >= timeToFallAnimation) cameraAnimator->Play(fell);
      break;
    case MoveConditions::Sit:
      break;
  }
}

void PelvrinCameraAnimation::EachFrame() {
  // Closes a share of the gap: at speed 5 and a frame of 0.02 s, a tenth of what remains.
  currentBlendAnimation = Lerp(currentBlendAnimation, blendAnimation, clocks::Delta() * changeAnimationSpeed);
  cameraAnimator->SetFloat(move, currentBlendAnimation);
  if (fallTime > 0) fallTime += clocks::Delta();
}

}  // namespace game
