#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/pointing/focus.h"
#include "engine/ui/pointing/pointer_track.h"
#include "engine/ui/pointing/shortcuts.h"

namespace engine::ui {

// Knows the running parts of the UI, and works them once in a frame. Nothing here walks a canvas unless a pointer
// calls for it, so a screen that nobody touches or draws is free.
class System {
 public:
  Refs<Canvas> canvases;
  Refs<Layout> layouts;
  Shortcuts shortcuts;
  Focus focus;

  System();
  static System& Current();

  // Whether any pointer, real or posing, holds the object's control down.
  bool IsPressed(const SceneObject& object) const;
  bool IsHovered(const SceneObject& object) const { return mouse.IsOver(object); }

  void AddLabel(Label label);
  // Of the latest frame.
  std::span<const Label> Labels() const;

 private:
  void FitCanvases();
  void ArrangeLayouts();
  void MoveMouse();
  void MoveFingers();

  PointerTrack mouse{kMousePointer};
  std::vector<PointerTrack> fingers;
  std::vector<Label> labels;
  int64_t labelFrame = -1;
};

}  // namespace engine::ui
