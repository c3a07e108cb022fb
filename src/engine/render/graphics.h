#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

namespace gpu {
class FramePainter;
class Picture;
}  // namespace gpu

// The quality levels, lowest first. A run starts at the highest.
namespace quality {

std::span<const std::string_view> Names();
int Level();
// A level out of range changes nothing.
void SetLevel(int level);

}  // namespace quality

// Flat triangles from the UI, in drawing order.
struct OverlayBatch {
  struct Vertex {
    Vec3 position;  // pixels on the screen; metres in the world
    Vec2 uv;
    Color color;
  };

  std::vector<Vertex> vertices;  // three a triangle
  Asset<Texture> texture;        // white when empty
  bool distanceField = false;    // the texture's alpha is a signed distance with the edge at 0.5, as for glyphs
  Rect clip{{}, {1e9f, 1e9f}};   // pixels; ignored in the world
  int worldLayer = -1;           // 0 or more: drawn in the world, by the cameras that show this layer
  float edge = 0.5f;             // of a distance field; a lower one fattens the shape, as for an outline
};

struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

// Draws the current world with OpenGL ES 3.0. It needs a current context, which a Window provides, and may outlive
// any number of worlds.
class Graphics {
 public:
  Graphics();
  ~Graphics();

  // Every running camera and then the overlay, into the context's own framebuffer, at screen::Size().
  DrawStatistics Draw(std::span<const OverlayBatch> overlay);
  // What the latest Draw showed. False if the file could not be written.
  bool SavePng(const std::filesystem::path& file);
  // One pixel of it, with Y up. Slow.
  Color PixelAt(Vec2 point) const;
  // Draw only queues the work; this is for timing it.
  void WaitUntilDrawn() const;
  bool IsSoftwareRenderer() const;
  // How many meshes, textures and shaders it holds on the GPU. Each Draw frees those whose assets have died.
  int CachedAssets() const;

 private:
  std::unique_ptr<gpu::FramePainter> painter;
  std::unique_ptr<gpu::Picture> picture;
};

}  // namespace engine
