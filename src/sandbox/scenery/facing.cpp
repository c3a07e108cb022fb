#include "sandbox/scenery/facing.h"

#include "engine/render/camera.h"

namespace game {

void BillboardCustom::AfterMovement() {
  // A map wakes before the player's camera does, and vehicles bring cameras of their own.
  if (!mainCamera || !mainCamera->IsRunning()) mainCamera = Camera::Main();
  if (mainCamera) Object().LookAt(Position() + mainCamera->Object().Forward());
}

void LookAtObject::EachFrame() {
  if (!target) return;
  const Quat wanted = LookRotation(target->Position() + offset - Position());
  Object().SetRotation(Lerp(Rotation(), wanted, rotationSpeed * clocks::Delta()));
  Object().SetPosition(MoveTowards(Position(), target->Position() - moveOffset, moveSpeed * clocks::Delta()));
}

}  // namespace game
