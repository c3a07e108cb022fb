#pragma once

#include <optional>
#include <vector>

#include "engine/render/gpu/gl.h"
#include "engine/render/quality.h"

namespace engine::gpu {

// A texture that is drawn into. The world is drawn on a stage of its own, which has depth and the quality level's
// samples and resolution, and is then resolved into the texture.
class Picture {
 public:
  explicit Picture(Size size);

  Size PixelSize() const { return size; }
  GLuint Image() const { return image; }

  // Binds the stage, and gives its size.
  Size BindStage(const quality::Settings& quality);
  // Takes the stage into the texture, and binds that.
  void Resolve();
  void CopyToScreen() const;
  // Rows from the bottom up.
  std::vector<uint8_t> ReadRgba() const;

 private:
  struct Stage {
    Stage(Size size, int samples);

    Size size;
    int samples;
    GlRenderbuffer color, depth;
    GlFramebuffer framebuffer;
  };

  Size size;
  GlTexture image;
  GlFramebuffer framebuffer;
  std::optional<Stage> stage;
};

}  // namespace engine::gpu
