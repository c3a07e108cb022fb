#pragma once

#include "engine/render/gpu/census.h"
#include "engine/render/gpu/surface_painter.h"

namespace engine::gpu {

// The depth of the world as the sun sees it, in two cascades: a sharp one near the eye and a wide one beyond. Each
// keeps its size and moves by whole texels, so that shadows hold still while the camera moves and turns.
class ShadowMap {
 public:
  // `size` is the texels along a side of each cascade.
  explicit ShadowMap(int size);

  int CascadeSize() const { return size; }
  void Draw(const Census& census, SurfacePainter& painter, const Viewpoint& view, LayerMask layers, Vec3 toSun,
            float distance);
  // Lets a pass read what was drawn last.
  void ApplyTo(Setting& setting) const;

 private:
  struct Cascade {
    Vec3 center;  // along the sun's axes
    float radius = 0;
  };

  Cascade Fit(const Viewpoint& view, float radius, float ahead) const;
  // From positions relative to `origin`.
  Mat4 Projection(const Cascade& cascade, Vec3 origin) const;

  int size;
  GlTexture depths;
  GlFramebuffer framebuffer;
  DrawList casters;
  Quat sunRotation;
  float distance = 0;
  Cascade near, far;
};

}  // namespace engine::gpu
