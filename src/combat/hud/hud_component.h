#pragma once

#include "combat/hud/hud_camera_user.h"

namespace game::Ulvard::Terrolan {

// Base of every element of a HUD. Deactivating one switches its object off, so each has an object of its own.
class HUDComponent : public Component, public IHUDCameraUser {
 public:
  bool activateOnAwake = false;
  bool updateIndividuallyEveryFrame = false;  // on top of the HUDManager's update, if it has one
  Vec3 parentToCameraOffset;

  Ref<Camera> HUDCamera() const { return hudCamera; }
  void SetHUDCamera(Ref<Camera> camera) override { hudCamera = camera; }

  bool Activated() const { return activated; }
  virtual void Activate();
  virtual void Deactivate();

  virtual void ParentToTransform(Ref<SceneObject> parent);
  virtual void ParentToCamera();
  virtual void ClearParent() { Object().SetParent(nullptr); }

  virtual void OnUpdateHUD() {}

 protected:
  void WhenCreated() override;
  void EachFrame() override;

  Ref<Camera> hudCamera;

 private:
  bool activated = false;
};

}  // namespace game::Ulvard::Terrolan
