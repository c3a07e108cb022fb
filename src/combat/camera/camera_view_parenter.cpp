/*
 * Moves objects to new parents when a rig's view changes. It listens to one rig at a time, takes
 * the view from each announced anchor, and places the objects whose items list that view; the
 * others stay where they are.
 */
#include "combat/camera/camera_view_parenter.h"

#include "combat/camera/camera_entity.h"
#include "engine/render/camera.h"

namespace game::Ulvard::inline CameraSystem {

void CameraViewParenter::WhenCreated() {
  if (initialCameraView) OnCameraViewChanged(initialCameraView);
  // The rig may be assigned already but not listened to yet; passing it through the setter
  // subscribes to it.
  if (cameraEntity) SetCameraEntity(cameraEntity);
}

void CameraViewParenter::SetCameraEntity(Ref<CameraEntity> entity) {
  if (cameraEntity) cameraEntity->onCameraViewTargetChanged.Forget(*this);
  cameraEntity = entity;
  // The new rig's present view is not applied here; objects move at its next announcement.
  if (entity) entity->onCameraViewTargetChanged.Listen(*this, &CameraViewParenter::OnCameraViewTargetChanged);
}

void CameraViewParenter::OnCameraViewTargetChanged(Ref<CameraViewTarget> anchor) {
  if (anchor) OnCameraViewChanged(anchor->cameraView);
}

void CameraViewParenter::OnCameraViewChanged(const Asset<CameraView>& view) {
  for (const CameraViewParentingItem& item : cameraViewParentingItems) {
    if (item.m_Transform && Contains(item.cameraViews, view)) Place(item);
  }
}

void CameraViewParenter::Place(const CameraViewParentingItem& item) const {
  SceneObject& object = *item.m_Transform;
  switch (item.parentType) {
    case CameraViewParentType::Transform:
      object.SetParent(item.parentTransform);
      break;
    case CameraViewParentType::Camera:
      // Without a rig the object keeps its parent, but the local values below are still set.
      if (cameraEntity) object.SetParent(cameraEntity->mainCamera->Object());
      break;
    case CameraViewParentType::None:
      object.SetParent(nullptr);
      break;
  }
  // These are relative to the parent, so they must follow the reparenting.
  if (item.setLocalPosition) object.SetLocalPosition(item.localPosition);
  if (item.setLocalRotation) object.SetLocalAngles(item.localRotationEulerAngles);
  if (item.setLocalScale) object.SetLocalScale(item.localScale);
}

}  // namespace game::Ulvard::inline CameraSystem
