/*
 * Moves crowded distance labels apart on each HUD update. Gathering puts each label back at its
 * resting place and measures it in pixels, in two parallel lists that begin with the selected
 * target's elements. The rest are sorted by height and stacked around those, and the resulting
 * drops are turned back into canvas units.
 */
#include "combat/target_displays/label_spacing.h"

#include <numeric>

#include "combat/hud/readouts.h"
#include "combat/hud/trn_text.h"
#include "combat/target_displays/hud_target_box.h"
#include "engine/platform/application.h"
#include "engine/ui/stacking.h"
#include "engine/ui/ui_rect.h"

namespace game::Ulvard::Terrolan {
namespace {

Rect OnScreen(const UiRect& rect) {
  const Rect local = rect.LocalRect();
  const Vec2 corner = rect.LocalToScreen(local.min);
  return {corner, rect.LocalToScreen(local.Max()) - corner};
}

// Labels that are off the screen, or behind the camera of a canvas in the world, need no room.
bool IsOnScreen(const Rect& rect) {
  const Rect screen{{}, screen::Size()};
  const Rect seen = rect.Intersection(screen);
  return std::isfinite(rect.min.y) && seen.size.x > 0 && seen.size.y > 0;
}

bool IsSelected(const HUDTargetBox& box) {
  return std::ranges::any_of(box.selectedUIObjects, [](const Ref<SceneObject>& shown) { return shown->IsActive(); });
}

}  // namespace

void HUDTargetLabelSpacing::OnUpdateHUD() {
  shown.clear();
  spans.clear();
  fixed = 0;
  boxesParent->ForEachChild([this](const SceneObject& child) {
    if (!child.IsActive()) return;
    if (const Ref<HUDTargetBox> box = child.Get<HUDTargetBox>()) Gather(*box);
  });
  // The highest first, so that a crowd of labels hangs down from the top one.
  const auto highest = [](const Rect& a, const Rect& b) { return a.Max().y > b.Max().y; };
  // Sorting indices instead of rectangles keeps the way back to `shown`: with `fixed` at 2,
  // sorted[3] came from spans[order[1]].
  std::vector<int> order(spans.size() - fixed);
  std::iota(order.begin(), order.end(), fixed);
  std::ranges::sort(order, [&](int a, int b) { return highest(spans[a], spans[b]); });
  std::vector<Rect> sorted(spans.begin(), spans.begin() + fixed);
  for (const int index : order) sorted.push_back(spans[index]);
  StackApart(sorted, fixed, gap);

  for (size_t i = fixed; i < sorted.size(); ++i) {
    const int index = order[i - fixed];
    const float drop = spans[index].min.y - sorted[i].min.y;
    if (drop <= 0) continue;
    UiRect& rect = *shown[index];
    // The drop is in pixels but the anchored position is in canvas units. A label 40 pixels high
    // on the screen and 20 units high in its own rectangle has 2 pixels per unit, so a drop of 10
    // pixels moves it by 5 units.
    const float pixelsPerUnit = Ratio(spans[index].size.y, rect.LocalRect().size.y);
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2{0, Ratio(drop, pixelsPerUnit)});
  }
}

void HUDTargetLabelSpacing::Gather(const HUDTargetBox& box) {
  if (!box.distanceText || !box.distanceText->Object().IsActive()) return;
  UiRect& label = *box.distanceText->Get<UiRect>();
  // This must come before measuring, or last frame's drop would be measured too and labels would
  // not return once the crowd clears.
  label.SetAnchoredPosition(Remembered(label).restingPosition);
  if (!IsOnScreen(OnScreen(label))) return;
  if (!IsSelected(box)) {
    shown.push_back(label);
    spans.push_back(OnScreen(label));
    return;
  }
  // What the selected target shows around its box is in the way of the others' labels.
  const auto stand = [this](UiRect& rect) {
    // Inserting at `fixed`, in both lists alike, keeps the unmovable elements in front of labels
    // that were gathered earlier.
    shown.insert(shown.begin() + fixed, rect);
    spans.insert(spans.begin() + fixed, OnScreen(rect));
    ++fixed;
  };
  stand(label);
  for (const LinkedUIText& readout : Alive(box.GetAllInChildren<LinkedUIText>())) stand(*readout.Get<UiRect>());
  for (const LinkedUIBar& bar : Alive(box.GetAllInChildren<LinkedUIBar>())) stand(*bar.Get<UiRect>());
}

// The first call for a label records its position, so it must come before that label is ever
// moved. The reference lasts only until `labels` grows.
HUDTargetLabelSpacing::Label& HUDTargetLabelSpacing::Remembered(UiRect& rect) {
  const auto found = std::ranges::find(labels, Ref<UiRect>(rect), &Label::rect);
  if (found != labels.end()) return *found;
  return labels.emplace_back(Label{rect, rect.AnchoredPosition()});
}

}  // namespace game::Ulvard::Terrolan
