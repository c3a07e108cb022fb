#pragma once

#include "engine/render/texture.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"

namespace engine {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

// Looks along its object's forward. Screen points are pixels and viewport points 0..1, both with Y up; their Z is the
// distance ahead of the camera, negative behind it.
class Camera : public Component {
 public:
  // `Keep` draws over the cameras before it, as for a weapon in hand.
  enum class Background { Sky, Color, Keep };

  float fieldOfView = 60;  // vertical
  float nearClip = 0.1f;
  float farClip = 1000;
  int depth = 0;  // higher draws later
  LayerMask layers = kAllLayers;
  Background background = Background::Sky;
  Color backgroundColor = kBlack;
  Asset<Texture> target;  // the screen when empty

  Camera();

  // The first running camera whose object has kMainCameraTag. Cheap.
  static Ref<Camera> Main();
  // In the order in which they were enabled.
  static const Refs<Camera>& Running();

  Vec2 PixelSize() const;
  float Aspect() const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  // Rays start on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const;
  bool Sees(const Bounds& bounds) const;
  // Where it is and what it sees now, with its fields brought into a range that can be projected.
  Viewpoint View() const;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Vec3 OneMetreAhead(Vec2 viewportPoint) const;
};

}  // namespace engine
