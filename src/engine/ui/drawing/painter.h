#pragma once

#include <deque>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/ui/drawing/flat_mesh.h"
#include "engine/ui/drawing/text_block.h"
#include "engine/ui/shown_graphics.h"

namespace engine::ui {

// Turns graphics into triangles, and gathers neighbours that are drawn alike into batches.
class Painter {
 public:
  void Paint(const ShownGraphic& shown);
  void Paint(const Label& label);
  std::vector<OverlayBatch> TakeBatches();

 private:
  // How the state of a control shows on its face.
  struct Look {
    bool pressed = false, hovered = false, focused = false, selected = false;
    Color accent;

    Color Shade(Color color) const;
  };

  void Begin(const ShownGraphic& shown);
  void PaintShape(const Image& image, Rect area, const Look& look);
  void PaintSprite(const Image& image, Rect area, const Look& look);
  void PaintMarks(const RoundedRect& shape, const Look& look);
  void PaintGlyphs(const TextBlock& block, const Rect& area, Align align, Color color, float outline);
  void ApplyFill(const Image& image, const Rect& area);
  // Moves the mesh into a batch. An edge makes the texture a distance field.
  void Flush(const Asset<Texture>& texture = nullptr, std::optional<float> edge = std::nullopt);

  // Not a vector: a batch's move may throw, since GLM's vectors say nothing of it, and so a vector that grows would
  // copy every batch, triangles and all.
  std::deque<OverlayBatch> batches;
  FlatMesh mesh;

  // Of the graphic in hand.
  Vec3 origin, right, up;
  Rect clip;
  float alpha = 1;
  int worldLayer = -1;
};

}  // namespace engine::ui
