#pragma once

#include "combat/hud/hud_camera_user.h"

namespace game::Ulvard::Terrolan {

class HUDComponent;

// Switches and updates the HUD components under it. Beside a Vehicle, it switches them off when that is destroyed.
class HUDManager : public Component {
 public:
  // After the cameras have moved, so that what it draws over the world does not trail behind.
  static constexpr int kOrder = 500;

  bool activateOnStart = false;

  HUDManager() { callOrder = kOrder; }

  bool Activated() const { return activated; }
  void ActivateHUD();
  void DeactivateHUD();
  void SetHUDCamera(Ref<Camera> camera);

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
  void AfterMovement() override;

 private:
  Refs<HUDComponent> hudComponents;
  Refs<IHUDCameraUser> m_HUDCameraUsers;
  bool activated = false;
};

}  // namespace game::Ulvard::Terrolan
