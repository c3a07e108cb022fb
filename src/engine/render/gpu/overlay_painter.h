#pragma once

#include "engine/render/gpu/program.h"
#include "engine/render/gpu/texture_store.h"
#include "engine/render/graphics.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/layers.h"

namespace engine::gpu {

// Draws the UI's batches, on the screen and in the world.
class OverlayPainter {
 public:
  OverlayPainter(TextureStore& textures, DrawStatistics& statistics);

  // The batches must live until the frame has been drawn.
  void Load(std::span<const OverlayBatch> overlay);
  // Behind what is solid, and over everything else.
  void DrawInWorld(const Viewpoint& view, LayerMask layers);
  void DrawOnScreen(Size pixels);

 private:
  void Prepare(const Mat4& projection, Vec3 origin, bool inWorld);
  void Submit(size_t batch);

  TextureStore& textures;
  DrawStatistics& statistics;
  Program program;
  GlVertexArray layout;
  GlBuffer buffer;
  std::span<const OverlayBatch> batches;
  std::vector<OverlayBatch::Vertex> vertices;
  std::vector<int> firstVertices;  // of each batch
};

}  // namespace engine::gpu
