#pragma once

#include <optional>

#include "engine/render/gpu/program.h"
#include "engine/render/gpu/setting.h"
#include "engine/render/graphics.h"

namespace engine::gpu {

// Fills what nothing has covered with the gradient of the sky, the sun, the clouds and the stars.
class SkyPainter {
 public:
  explicit SkyPainter(DrawStatistics& statistics);

  void Draw(const Atmosphere& atmosphere, const Setting& setting, const Viewpoint& view, Size pixels);

 private:
  const Program& ProgramFor(bool clouds, bool stars);

  DrawStatistics& statistics;
  std::optional<Program> programs[2][2];
  GlVertexArray noVertices;
  GlTexture billows;
};

}  // namespace engine::gpu
