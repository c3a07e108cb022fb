/*
 * Swings a camera round its parent, the pivot. Frames gather the mouse into yaw and pitch, which
 * are only goals; steps ease the pivot towards them, so the view trails the mouse.
 */
#include "sandbox/tanks/yard/camera_orbit.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

void CameraOrbit::WhenStarted() {
  distance = cameraDistance;
  fieldOfView = cameraFOV;
}

// The mouse is read by the frame, since a frame without a step would lose its movement.
void CameraOrbit::EachFrame() {
  if (CameraDisabled) return;
  yaw += input::GetAxis("Mouse X") * MouseSensitivity;
  pitch = Clamp(pitch - input::GetAxis("Mouse Y") * MouseSensitivity, minRotation, maxRotation);
}

void CameraOrbit::EachStep() {
  input::SetCursor({.locked = true, .visible = false});
  if (!CameraDisabled) Zoom();
  // Runs even while CameraDisabled is set, so the camera still follows its target at the last
  // angles.
  MovePivot(*Object().Parent());
  Get<Camera>()->fieldOfView = fieldOfView;
  // The distance is smoothed twice: Zoom eases the goal, and this eases the camera towards it.
  Object().SetLocalPosition(Lerp(Object().LocalPosition(), kBack * distance, aimingTime * clocks::Delta()));
}

void CameraOrbit::WhenDisabled() { input::SetCursor({}); }

void CameraOrbit::Zoom() {
  const bool aims = stabilizeWeapons && input::IsHeld(MouseButton::Right);
  // At an aimingTime of 10, a step of 0.02 s closes a fifth of the remaining gap; at the default
  // of 0 nothing moves.
  const float share = aimingTime * clocks::Delta();
  distance = Lerp(distance, aims ? aimingCameraDistance : cameraDistance, share);
  fieldOfView = Lerp(fieldOfView, aims ? aimingCameraFOV : cameraFOV, share);
}

void CameraOrbit::MovePivot(SceneObject& pivot) const {
  if (target) pivot.SetPosition(target->Position());
  const Quat wanted = Euler(pitch, yaw, 0);
  const float share = OrbitDampening * clocks::Delta();
  if (stabilizeWeapons) {
    pivot.SetRotation(Lerp(pivot.Rotation(), wanted, share));
  } else {
    pivot.SetLocalRotation(Lerp(pivot.LocalRotation(), wanted, share));
  }
}

}  // namespace game
