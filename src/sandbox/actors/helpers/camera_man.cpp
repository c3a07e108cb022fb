/*
 * Pushes a physics body with one impulse on enabling; disabling clears its velocity and restores
 * the local position recorded at the start.
 */
#include "sandbox/actors/helpers/camera_man.h"

#include "engine/physics/body.h"

namespace game {

void CameraMan::ApplyImpulse() { rb->AddForce(impulseForce, ForceMode::Impulse); }

void CameraMan::WhenEnabled() { ApplyImpulse(); }

void CameraMan::WhenStarted() { defaultPos = Object().LocalPosition(); }

void CameraMan::WhenDisabled() {
  rb->SetVelocity(kZero);
  Object().SetLocalPosition(defaultPos);
}

}  // namespace game
