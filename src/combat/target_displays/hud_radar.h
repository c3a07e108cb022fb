#pragma once

#include "combat/hud/hud_component.h"
#include "combat/target_displays/target_marks.h"

namespace engine {
class UiRect;
}

namespace game::Ulvard::Terrolan {

class UIColorManager;

// One blip on the radar, with a leg that joins it to a foot on the scope's plane.
class HUDRadarWidget : public Component {
 public:
  Ref<UIColorManager> colorManager;
  Ref<UiRect> foot, leg;
  Refs<SceneObject> selectedUIObjects;

  virtual void SetColor(Color color);
  virtual void SetSelected(bool selected) { SetAllActive(selectedUIObjects, selected); }
  virtual void SetIsClampedToBorder(bool clamped);
  virtual void UpdateRadarWidget();
};

using HUDRadarWidgetContainer = MarkContainer<HUDRadarWidget>;

// A scope in three dimensions: each tracked target is a widget within a sphere around `widgetParent`.
class HUDRadar : public HUDComponent {
 public:
  Refs<Tracker> trackers;
  Ref<SceneObject> widgetParent;
  Ref<HUDRadarWidget> defaultRadarWidget;
  std::vector<HUDRadarWidgetContainer> radarWidgetOverrides;
  bool clampToBorder = false;      // targets out of range stick to the rim
  float equatorRadius = 0.5f;      // in the parent's units
  float scaleExponent = 1;         // above 1, spreads near targets outward
  int maxNewTargetsEachFrame = 1;  // at 0 or less, only each tracker's first target shows
  Color defaultWidgetColor = kWhite;
  std::vector<TeamColor> teamColors;
  bool display2D = false;
  bool VerticalAxisZ = true;  // forward is up on the scope, and height is depth

  // The share of the trackers' range that is cut off.
  float CurrentZoom() const { return currentZoom; }
  virtual void SetZoom(float zoom) { currentZoom = std::max(zoom, 0.f); }

 protected:
  void WhenCreated() override;
  void AfterMovement() override;
  virtual void Visualize(const Tracker& tracker, Trackable& target);

 private:
  void VisualizeAll();
  Vec3 ScopePosition(Vec3 offset, bool inRange) const;

  HUDRadarWidgetContainer defaultRadarWidgetContainer;
  float currentZoom = 0;
  float radarDisplayRange = 0;
};

}  // namespace game::Ulvard::Terrolan
