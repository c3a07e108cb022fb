#pragma once

#include "engine/core/color.h"
#include "player/controls/shoot_button.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class UiRect;
}  // namespace engine

namespace game {

// The on-screen button of the gravity gun: pressing grabs, holding carries and releasing throws. It also lights the
// crosshair over things that can be grabbed, and offers the freeze button while a building piece is held.
class GravyButton : public ShootButton {
 public:
  Ref<Image> glowImg;
  Ref<UiRect> crossHair;
  Ref<Camera> mainCamera;
  Color trans{1, 1, 1, 0};  // of the glow, with nothing in reach
  LayerMask layerMask;
  Ref<CanvasGroup> kinematicButton;

  // The base calls these two on every frame.
  void Raycast();
  void OnButton(bool pressed);
  // Freezes the held piece where it is, or thaws it.
  void KinematicButtonClick();

 protected:
  void WhenStarted() override;
  void WhenDisabled() override;

 private:
  bool HoldsFreezable() const;
};

}  // namespace game
