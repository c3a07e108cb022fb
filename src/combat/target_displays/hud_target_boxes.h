#pragma once

#include "combat/hud/hud_component.h"
#include "combat/target_displays/hud_target_box.h"
#include "combat/target_displays/hud_target_boxes_functions.h"
#include "combat/target_displays/target_marks.h"

namespace engine {
class Canvas;
}

namespace game::Ulvard::Terrolan {

class ILeadTargetInfo;

// Where the arrow of a target that is out of view goes: to the edge, or onto a circle around the middle.
enum class TargetBoxOffScreenMode { ClampedToBorder, CenterRadial };

using HUDTargetBoxContainer = MarkContainer<HUDTargetBox>;

// Puts a box on every tracked target, with its distance, its locks and the lead of each gun. The canvas may be on the
// screen, or in the world ahead of the camera.
class HUDTargetBoxes : public HUDComponent {
 public:
  Refs<Tracker> trackers;
  Ref<Component> leadTargetInfoComponent;  // implements ILeadTargetInfo
  Ref<HUDTargetBox> defaultTargetBox;
  std::vector<HUDTargetBoxContainer> targetBoxOverrides;
  Ref<Canvas> canvas;
  bool useMeshBoundsCenter = true;
  Vec2 UIViewportCoefficients{1, 1};  // the share of the viewport that counts as in view
  TargetBoxOffScreenMode targetBoxOffScreenMode = TargetBoxOffScreenMode::ClampedToBorder;
  float offscreenArrowsViewportSpaceRadius = 0.2f;
  float worldSpaceDistanceFromCamera = 1;
  bool useTargetWorldPosition = false;  // on a world canvas, each box lies as far away as its target
  Color defaultColor = kWhite;
  std::vector<TeamColor> teamColors;

  // Clears a lead source that is none, and says so.
  void Validate();

  void OnUpdateHUD() override;

 protected:
  void WhenCreated() override;

 private:
  void UpdateScreenParameters();
  void ShowTargetBox(const Tracker& tracker, Trackable& target, HUDTargetBox& box);
  void ShowLeads(const Trackable& target, HUDTargetBox& box, Vec2 boxPosition, float distance) const;
  ScreenMark OffScreenMark(Vec3 position) const;
  float BoxDistance(const Trackable& target) const;
  Vec2 BoxSize(const Trackable& target) const;
  // On a screen canvas, the element's parent lies at `parentPosition` in the viewport.
  void AlignHUDElement(UiRect& element, const ScreenMark& mark, float distance, Vec2 parentPosition = {}) const;

  Ref<ILeadTargetInfo> leadTargetInfo;
  HUDTargetBoxContainer defaultTargetBoxContainer;
  Ref<UiRect> canvasRectTransform;
  bool isWorldSpace = false;
  float worldSpaceScaleCoefficient = 1;  // the size of a canvas unit one metre ahead
  Rect viewportRect, canvasRect;
};

}  // namespace game::Ulvard::Terrolan
