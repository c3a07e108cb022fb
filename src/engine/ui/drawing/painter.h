#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/ui/drawing/flat_mesh.h"
#include "engine/ui/drawing/text_block.h"
#include "engine/ui/shown_graphics.h"

namespace engine::ui {

// Turns graphics into triangles, and gathers neighbours that are drawn alike into batches. Kept from frame to frame,
// it paints each into the room of the last.
class Painter {
 public:
  // Forgets what was painted.
  void Clear();
  void Paint(const ShownGraphic& shown);
  void Paint(const Label& label);
  // What was painted since Clear, until the next Clear.
  std::span<const OverlayBatch> Batches();

 private:
  // How the state of a control shows on its face.
  struct Look {
    bool pressed = false, hovered = false, focused = false, selected = false;
    Color accent;

    Color Shade(Color color) const;
  };

  // What one graphic painted, in its element's space. A graphic whose inputs are as they were is not painted again.
  struct Painted {
    struct Piece {
      Asset<Texture> texture;
      std::optional<float> edge;
      size_t end;  // of its vertices
    };

    std::string inputs;    // everything that the painting depends on, byte for byte
    Asset<Sprite> sprite;  // kept, so that no other sprite takes its address while it is among the inputs
    std::vector<FlatMesh::Vertex> vertices;
    std::vector<Piece> pieces;
    int64_t build = 0;  // the latest that painted it
  };

  void Begin(const ShownGraphic& shown);
  void Describe(const Graphic& graphic, const Rect& area, const Look& look);
  void PaintAnew(const Graphic& graphic, Rect area, const Look& look);
  void PaintShape(const Image& image, Rect area, const Look& look);
  void PaintSprite(const Image& image, Rect area, const Look& look);
  void PaintMarks(const RoundedRect& shape, const Look& look);
  void PaintGlyphs(const TextBlock& block, const Rect& area, Align align, Color color, float outline);
  void ApplyFill(const Image& image, const Rect& area);
  // Moves the mesh into what is being painted. An edge makes the texture a distance field.
  void Flush(const Asset<Texture>& texture = nullptr, std::optional<float> edge = std::nullopt);
  // Adds the painting to the batches, where the graphic in hand stands.
  void Place(Painted& painted);
  OverlayBatch& NewBatch();

  // The first `used` are this build's; the rest keep their room for later ones. A batch's move may throw, since GLM's
  // vectors say nothing of it, so a vector that grows by itself would copy every batch, triangles and all: NewBatch
  // moves them instead.
  std::vector<OverlayBatch> batches;
  size_t used = 0;
  FlatMesh mesh;
  std::unordered_map<const Graphic*, Painted> painted;
  Painted labels;
  Painted* painting = nullptr;
  std::string inputs;  // of the graphic in hand
  int64_t builds = 0;

  // Of the graphic in hand.
  Vec3 origin, right, up;
  Rect clip;
  float alpha = 1;
  int worldLayer = -1;
};

}  // namespace engine::ui
