/*
 * Collects the view anchors of something a rig can follow, and passes on the news when a rig
 * arrives or leaves.
 */
#include "combat/camera/camera_target.h"

#include "combat/camera/camera_entity.h"
#include "engine/physics/body.h"

namespace game::Ulvard::inline CameraSystem {

void CameraViewTarget::WhenCreated() {
  if (cameraView) return;
  log::Warning("Camera View Target component should have a Camera View assigned, please assign one in the inspector.");
}

void CameraTarget::WhenCreated() {
  m_Rigidbody = Get<Body>();
  cameraViewTargets = GetAllInChildren<CameraViewTarget>();
  // The stable sort keeps this reversed order among equals: A, B and C with indices 0, 0 and 1 end
  // as B, A, C.
  std::ranges::reverse(cameraViewTargets);
  std::ranges::stable_sort(cameraViewTargets, {}, [](Ref<CameraViewTarget> anchor) { return anchor->sortingIndex; });
  cameraEntityUsers = GetAllInChildren<ICameraEntityUser>(Search::WithInactive);
}

void CameraTarget::SetCamera(Ref<CameraSystem::CameraEntity> entity) {
  // Stored before anyone is told, so that a listener who calls CameraEntity() gets the new rig.
  cameraEntity = entity;
  for (ICameraEntityUser& user : Alive(cameraEntityUsers)) user.SetCameraEntity(entity);
  onCameraEntityTargeting.Raise(entity);
  onCameraTargeting.Raise(entity ? entity->mainCamera : nullptr);
  (entity ? onCameraFollowing : onCameraStoppedFollowing).Raise();
}

}  // namespace game::Ulvard::inline CameraSystem
