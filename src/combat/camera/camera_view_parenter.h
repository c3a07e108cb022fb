#pragma once

#include "combat/camera/camera_target.h"

namespace game::Ulvard::inline CameraSystem {

enum class CameraViewParentType { Transform, Camera, None };

// Where one object belongs in some views.
struct CameraViewParentingItem {
  Ref<SceneObject> m_Transform{};
  std::vector<Asset<CameraView>> cameraViews{};
  CameraViewParentType parentType = CameraViewParentType::Transform;
  Ref<SceneObject> parentTransform{};
  bool setLocalPosition = true;
  Vec3 localPosition{};
  bool setLocalRotation = true;
  Vec3 localRotationEulerAngles{};
  bool setLocalScale = false;
  Vec3 localScale = kOne;
};

// Moves objects under other parents as the view changes.
class CameraViewParenter : public Component, public ICameraEntityUser {
 public:
  Ref<CameraEntity> cameraEntity;  // once created, change it with SetCameraEntity
  Asset<CameraView> initialCameraView;
  std::vector<CameraViewParentingItem> cameraViewParentingItems;

  void SetCameraEntity(Ref<CameraEntity> entity) override;
  virtual void OnCameraViewTargetChanged(Ref<CameraViewTarget> anchor);
  virtual void OnCameraViewChanged(const Asset<CameraView>& view);

 protected:
  void WhenCreated() override;

 private:
  void Place(const CameraViewParentingItem& item) const;
};

}  // namespace game::Ulvard::inline CameraSystem
