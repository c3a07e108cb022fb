/*
 * Turns look input into yaw on the character and pitch on this object, and eases the camera's
 * height after the capsule's. CameraLook adds input to two target rotations, first read from the
 * scene at the start. With smoothing the objects glide towards those targets; without it the same
 * input turns the objects directly.
 */
#include "player/movement/camera_look.h"

#include "engine/physics/character_controller.h"
#include "player/character/character_behaviour.h"
#include "player/services/game_mode_service.h"
#include "player/services/log.h"

namespace game {

void CameraLook::WhenStarted() {
  playerCharacter = PlayerCharacter();
  rotationCharacter = playerCharacter->Object().LocalRotation();
  rotationCamera = Object().LocalRotation();
}

void CameraLook::AfterMovement() {
  const Vec2 look = playerCharacter->IsCursorLocked() ? playerCharacter->GetInputLook() * sensitivity : Vec2{};
  const Quat yaw = Euler(0, look.x, 0);
  rotationCamera = Pitched(rotationCamera, -look.y);
  rotationCharacter = Normalized(rotationCharacter * yaw);

  SceneObject& body = playerCharacter->Object();
  if (smooth) {
    // At a speed of 25, a frame of 0.02 s covers half of the turn that is left.
    const float share = clocks::RealDelta() * interpolationSpeed;
    // Pitching by 0 degrees keeps only the turn about x and applies the limits again.
    Object().SetLocalRotation(Pitched(Slerp(Object().LocalRotation(), rotationCamera, share), 0));
    body.SetRotation(Slerp(body.Rotation(), rotationCharacter, share));
  } else if (look != Vec2{}) {
    Object().SetLocalRotation(Pitched(Object().LocalRotation(), -look.y));
    body.SetRotation(Normalized(body.Rotation() * yaw));
  }
}

void CameraLook::Face(float yaw) {
  // The targets are set along with the objects, or smoothing would swing the view back to the old
  // heading.
  rotationCharacter = Euler(0, yaw, 0);
  rotationCamera = Quat{};
  if (playerCharacter) playerCharacter->Object().SetRotation(rotationCharacter);
  Object().SetLocalRotation(rotationCamera);
}

// Added and limited as an angle, so that no swipe is fast enough to come round the other side.
Quat CameraLook::Pitched(Quat rotation, float degrees) const {
  // Reads the angle of a pure x rotation and brings it within half a turn of zero. With limits of
  // -60 and 60, a pitch of 50 plus 30 stops at 60.
  const float pitch = DeltaAngle(0, 2 * std::atan2(rotation.x, rotation.w) * kRadToDeg);
  return Euler(Clamp(pitch + degrees, yClamp.x, yClamp.y), 0, 0);
}

void CameraHeight::EachFrame() {
  if (!characterController) {
    Log::kill(fmt::format(
        "Component {0} on GameObject {0} has missing references, and willnot correctly function. Please fix this so "
        "the component can work properly!",
        Object().name));
    return;
  }
  constexpr float kEyeLevel = 0.9f;  // of the capsule's height
  // For a capsule 2 high the eye settles at 1.8.
  height = Lerp(height, characterController->Height() * kEyeLevel, interpolationSpeed * clocks::Delta());
  Object().SetLocalPosition(kUp * height);
}

}  // namespace game
