#pragma once

#include <vector>

#include "engine/ui/controls.h"

namespace engine::ui {

inline constexpr Rect kNoClip{{-1e6f, -1e6f}, {2e6f, 2e6f}};

// A running Graphic, with what it inherits from the objects above it.
struct ShownGraphic {
  Graphic* graphic = nullptr;
  const UiRect* rect = nullptr;
  const Canvas* canvas = nullptr;
  const Control* control = nullptr;  // the nearest
  Rect clip = kNoClip;               // pixels
  float alpha = 1;
  bool blocksPointers = true;

  bool IsInWorld() const { return canvas->space == Canvas::Space::World; }
  bool TakesPointers() const { return blocksPointers && graphic->takesPointers; }
  bool Contains(Vec2 screenPoint) const { return clip.Contains(screenPoint) && rect->ContainsScreenPoint(screenPoint); }
  // Whether any of it lies within its clip and the screen. What is in the world always does.
  bool IsInView() const;
};

// In drawing order: the world's canvases, then the screen's.
std::vector<ShownGraphic> ShownGraphics();

// The pixels that hold it, however it is turned.
Rect ScreenBounds(const UiRect& rect);

// The object of the frontmost one that takes pointers there.
Ref<SceneObject> HitTest(std::span<const ShownGraphic> graphics, Vec2 screenPoint);

}  // namespace engine::ui
