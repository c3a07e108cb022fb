#pragma once

#include "combat/combat.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// A part of a HUD that needs the camera through which the HUD is seen.
class IHUDCameraUser {
 public:
  virtual void SetHUDCamera(Ref<Camera> camera) = 0;

 protected:
  ~IHUDCameraUser() = default;
};

}  // namespace game::Ulvard::Terrolan
