#pragma once

#include "combat/hud/hud_component.h"
#include "engine/ui/ui_rect.h"

namespace game::Ulvard::Terrolan {

class HUDTargetBox;

// Keeps the distance labels of target boxes that crowd together legible: a label that would touch another moves
// down beneath it. The selected target's labels and readouts stay where they are, and the others make way. It must
// update after the boxes, which it finds among the children of `boxesParent`.
class HUDTargetLabelSpacing : public HUDComponent {
 public:
  Ref<SceneObject> boxesParent;
  float gap = 2;  // pixels

  void OnUpdateHUD() override;

 private:
  struct Label {
    Ref<UiRect> rect;
    Vec2 restingPosition;  // where the box's recipe put it
  };

  void Gather(const HUDTargetBox& box);
  Label& Remembered(UiRect& rect);

  std::vector<Label> labels;
  // This frame's, those of the selected target first.
  std::vector<Ref<UiRect>> shown;
  std::vector<Rect> spans;
  int fixed = 0;
};

}  // namespace game::Ulvard::Terrolan
