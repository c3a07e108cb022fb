/*
 * Places tracked targets as blips inside a sphere. Each refresh first derives the displayed range
 * from the longest tracker range and the zoom, then turns every shown target's position into the
 * tracker's local space and maps it onto the scope. The blip's depth must be set before its leg
 * and foot are updated, because they are measured from it.
 */
#include "combat/target_displays/hud_radar.h"

#include "combat/hud/ui_color_manager.h"
#include "combat/tracking/tracker.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace game::Ulvard::Terrolan {

void HUDRadarWidget::SetColor(Color color) {
  if (colorManager) colorManager->SetColor(color);
}

void HUDRadarWidget::SetIsClampedToBorder(bool clamped) {
  if (leg) leg->Object().SetActive(!clamped);
  if (foot) foot->Object().SetActive(!clamped);
}

void HUDRadarWidget::UpdateRadarWidget() {
  const float depth = Object().LocalPosition().z;
  if (foot) foot->Object().SetLocalPosition({0, 0, -depth});
  if (!leg) return;
  // The leg is centred halfway to the plane: at a depth of 0.2 the foot sits at -0.2, and the leg
  // at -0.1 with a length of 0.2.
  leg->Object().SetLocalPosition({0, 0, -depth / 2});
  leg->SetSizeDelta({leg->SizeDelta().x, std::abs(depth)});
}

void HUDRadar::WhenCreated() {
  defaultRadarWidgetContainer.prefab = defaultRadarWidget;
  HUDComponent::WhenCreated();
  if (!hudCamera) hudCamera = Camera::Main();
  currentZoom = 0;
  // An exponent below 1 would pull near targets inward, so 1, which is linear, is the least
  // allowed.
  scaleExponent = std::max(scaleExponent, 1.f);
}

void HUDRadar::AfterMovement() {
  RefreshMarks(defaultRadarWidgetContainer, radarWidgetOverrides, [this] {
    if (Activated()) VisualizeAll();
  });
}

void HUDRadar::VisualizeAll() {
  float range = 0;
  for (const Tracker& tracker : Alive(trackers)) range = std::max(range, tracker.range);
  // With a longest range of 1000 and a zoom of 0.25, the rim stands for 750.
  radarDisplayRange = range * (1 - currentZoom);
  for (const Tracker& tracker : Alive(trackers)) {
    for (Trackable& target : Alive(tracker.Targets())) {
      Visualize(tracker, target);
      if (maxNewTargetsEachFrame <= 0) break;
    }
  }
}

void HUDRadar::Visualize(const Tracker& tracker, Trackable& target) {
  const Vec3 offset = tracker.referenceTransform->PointToLocal(target.Position());
  const bool inRange = Length(offset) <= radarDisplayRange;
  if (!inRange && !clampToBorder) return;
  const Ref<HUDRadarWidget> widget = NextMark(defaultRadarWidgetContainer, radarWidgetOverrides, target, *widgetParent);
  if (!widget) return;
  widget->SetColor(MarkColor(target, teamColors, defaultWidgetColor));
  widget->SetSelected(IsSelectedBy(tracker, target));
  widget->SetIsClampedToBorder(!inRange);
  widget->Object().SetLocalPose(ScopePosition(offset, inRange), kNoRotation);
  widget->UpdateRadarWidget();
}

Vec3 HUDRadar::ScopePosition(Vec3 offset, bool inRange) const {
  // At half the range an exponent of 2 gives 1 - 0.5 * 0.5 = 0.75 of the radius, where 1 would
  // give 0.5. Targets out of range go to the full radius.
  const float reach = inRange ? 1 - std::pow(1 - Ratio(Length(offset), radarDisplayRange), scaleExponent) : 1;
  Vec3 position = Normalized(offset) * (equatorRadius * reach);
  if (VerticalAxisZ) position = {position.x, position.z, -position.y};
  // Flattening comes after the swap of axes, so with the vertical axis on z it is the height that
  // is dropped.
  if (display2D) position.z = 0;
  return position;
}

}  // namespace game::Ulvard::Terrolan
