#pragma once

#include "engine/render/camera.h"
#include "engine/render/gpu/overlay_painter.h"
#include "engine/render/gpu/shadow_map.h"
#include "engine/render/gpu/sky_painter.h"

namespace engine::gpu {

// Draws a frame: the cameras with targets, then those of the screen in order of depth, then the overlay. A camera
// draws its shadows, then what is solid, the sky, what is blended and the UI that stands in the world.
class FramePainter {
 public:
  explicit FramePainter(bool softwareRenderer);

  DrawStatistics Draw(std::span<const OverlayBatch> overlay, Picture& screen);
  int CachedAssets() const { return textures.Size() + surfaces.Size(); }

 private:
  void DrawEverything(Picture& screen);
  bool TakeWantedPortraits();
  void DrawCameras(std::span<const Ref<Camera>> cameras, Picture& picture);
  void DrawCamera(const Camera& camera, const Atmosphere& atmosphere, Picture& picture);
  Setting LightScene(const Camera& camera, const Atmosphere& atmosphere);

  DrawStatistics statistics;
  TextureStore textures;
  SurfacePainter surfaces{textures, statistics};
  OverlayPainter overlayPainter{textures, statistics};
  SkyPainter sky{statistics};
  std::optional<ShadowMap> shadows;
  bool hasShadowsOfPicture = false;  // an earlier camera of the picture being drawn has filled `shadows`
  Census census;
  DrawList list;
};

}  // namespace engine::gpu
