#pragma once

#include "combat/hud/hud_camera_user.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// The reticle that the pilot steers and aims by, with an optional line to it from the middle of the view. On a screen
// canvas both are anchored at the centre; on a world canvas they float just ahead of the camera.
class HUDCursor : public Component, public IHUDCameraUser {
 public:
  Ref<Canvas> canvas;
  Ref<UiRect> cursorRectTransform;
  Ref<UiRect> lineRectTransform;
  float worldSpaceDistanceFromCamera = 0.5f;

  void SetHUDCamera(Ref<Camera> camera) override { m_Camera = camera; }

  Vec3 ViewportPosition() const;
  Vec3 AimDirection() const;
  virtual void SetViewportPosition(Vec3 position);
  virtual void CenterCursor() { SetViewportPosition({0.5f, 0.5f, worldSpaceDistanceFromCamera}); }

 private:
  bool IsOnScreenCanvas() const;
  Vec2 CanvasSize() const;
  void PlaceOnScreen(Vec2 viewportPosition);
  void PlaceInWorld(Vec2 viewportPosition);
  Vec3 FloatingPoint(Vec2 viewportPosition) const;
  void SetLineLength(float length);

  Ref<Camera> m_Camera;
};

}  // namespace game::Ulvard::Terrolan
