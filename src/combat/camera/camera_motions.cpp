/*
 * Moves the camera in ways other than following a target: brief jolts, a steady orbit around a
 * point, and view cycling by arrow key. A jolt turns the camera part at once, and a routine
 * straightens it at the end of the frame. An orbit first switches off the rig's own control, then
 * turns the rig a little on each step.
 */
#include "combat/camera/camera_motions.h"

#include "combat/origin/floating_origin_object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"

namespace game::Ulvard::inline CameraSystem {

// The routine ends whenever the rig is deactivated with a vehicle that it rides on, so it starts again here.
void CameraShaker::WhenEnabled() {
  if (!straightening.IsRunning()) straightening = Start(StraightenEveryFrame());
}

Routine CameraShaker::StraightenEveryFrame() {
  while (true) {
    co_await EndOfFrame();
    cameraTransform->SetLocalRotation(kNoRotation);
  }
}

void CameraShaker::SingleFrameShake(float level) {
  const Vec3 direction = Normalized(Vec3{Random().Range(-1, 1), Random().Range(-1, 1), 0});
  // The random direction has length 1, so level alone sets the size: at level 1 the default 0.05
  // tilts the view by about 2.9 degrees.
  const Vec3 jolted = kForward + direction * (maxShakeVectorLength * level);
  cameraTransform->SetRotation(LookRotation(cameraTransform->DirectionToWorld(jolted), Object().Up()));
}

void CameraOrbiter::WhenCreated() { FollowOriginShifts(*this, orbitTargetPosition); }

void CameraOrbiter::WhenStarted() {
  if (orbiting) Orbit(orbitTargetPosition);
}

void CameraOrbiter::Orbit(Vec3 point) {
  orbitTargetPosition = point;
  orbiting = true;
  // With control left on, following would pull the rig off its circle.
  m_CameraEntity->SetCameraControlEnabled(false);
  m_CameraEntity->Object().SetPosition(point + LookRotation(kForward, orbitRotationAxis) * orbitOffset);
  m_CameraEntity->Object().LookAt(point, orbitRotationAxis);
}

void CameraOrbiter::EachStep() {
  if (!orbiting) return;
  SceneObject& rig = m_CameraEntity->Object();
  // At 20 degrees per second, a step of 0.02 seconds turns the rig by 0.4 degrees.
  rig.TurnAround(orbitTargetPosition, orbitRotationAxis, orbitSpeed * clocks::Delta());
  rig.LookAt(orbitTargetPosition, orbitRotationAxis);
}

void DemoCameraViewControls::EachFrame() {
  if (input::WentDown(Key::LeftArrow)) cameraEntity->CycleCameraView(false);
  if (input::WentDown(Key::RightArrow)) cameraEntity->CycleCameraView(true);
}

}  // namespace game::Ulvard::inline CameraSystem
