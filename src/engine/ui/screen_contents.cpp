/*
 * Answers what the canvases show by walking them afresh: what to draw, which controls a finger can
 * reach and which texts can be read. BuildOverlay passes the visible graphics and then the labels
 * to one painter that is reused between calls. TouchableControls and ReachControl rest on Reach,
 * which lists the graphics that take pointers when it is made and tries points against that list.
 * A Reach has to be made after any scrolling, or its answers are out of date.
 */
#include "engine/ui/screen_contents.h"

#include "engine/core/run_local.h"
#include "engine/platform/application.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/shown_graphics.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

constexpr float kFaintest = 0.01f;  // of what counts as seen
constexpr int kProbeReach = 4;      // points tried on each side of a rectangle's centre

// Kept from frame to frame, so that each overlay is built in the room of the last.
RunLocal<Painter> overlayPainter;

// Points of a rectangle in fractions from its centre, the nearest first.
const std::vector<Vec2>& Probes() {
  // A grid of 9 by 9 points, from -4/9 to 4/9 of the size on each axis, so none lies on an edge.
  // Sorting by distance puts the centre first.
  static const std::vector<Vec2> probes = [] {
    std::vector<Vec2> points;
    for (int y = -kProbeReach; y <= kProbeReach; ++y) {
      for (int x = -kProbeReach; x <= kProbeReach; ++x) points.push_back(Vec2(x, y) / (2.f * kProbeReach + 1));
    }
    std::ranges::stable_sort(points, {}, [](Vec2 point) { return LengthSquared(point); });
    return points;
  }();
  return probes;
}

// Answers where a finger can get to, on the screen as it was when this was made.
class Reach {
 public:
  Reach() : targets(ShownGraphics()) {
    // Faint graphics stay in the list, because HitTest does not look at alpha and they can still
    // cover what is behind them.
    std::erase_if(targets, [](const ShownGraphic& shown) { return !shown.TakesPointers(); });
  }

  // Every object that some visible graphic would pass a pointer to.
  Refs<SceneObject> Candidates() const {
    Refs<SceneObject> candidates;
    for (const ShownGraphic& shown : targets) {
      if (shown.alpha < kFaintest) continue;
      SceneObject& hit = shown.graphic->Object();
      for (const Ref<SceneObject>& object :
           {NearestHandler<PressHandler>(hit), NearestHandler<DragHandler>(hit), NearestHandler<HoverHandler>(hit)}) {
        if (object) AddUnique(candidates, object);
      }
    }
    return candidates;
  }

  std::optional<Vec2> PointOn(SceneObject& control) const {
    if (!IsInteractable(control)) return std::nullopt;
    // Uses the first kind of handler that the control itself has: press, then drag, then hover. A
    // point counts when the hit climbs to this very control, so a label on a button is accepted,
    // but a smaller button inside it is not.
    const auto nearest = NearestHandler<PressHandler>(control) == control  ? NearestHandler<PressHandler>
                         : NearestHandler<DragHandler>(control) == control ? NearestHandler<DragHandler>
                                                                           : NearestHandler<HoverHandler>;
    return FirstPoint(control, [&](Ref<SceneObject> hit) { return nearest(hit) == control; });
  }

  bool IsScrolledAway(SceneObject& control) const {
    const Ref<ScrollView> view = control.GetInParents<ScrollView>();
    const Ref<UiRect> rect = control.Get<UiRect>();
    if (!view || !view->IsRunning() || !rect || !control.IsWithin(view->content->Object())) return false;
    // Only the centre is tested, so a control that still shows a strip at the edge of the view
    // counts as scrolled away.
    if (!IsInteractable(control) || view->Get<UiRect>()->ContainsScreenPoint(rect->ScreenCenter())) return false;
    // The view itself must have a point that is not covered, or scrolling could not bring the
    // control within reach.
    return FirstPoint(view->Object(), [&](Ref<SceneObject> hit) { return hit->IsWithin(view->Object()); }).has_value();
  }

 private:
  // Tries the object's own rectangle, then those of the graphics under it.
  template <class Accepts>
  std::optional<Vec2> FirstPoint(SceneObject& object, Accepts accepts) const {
    std::vector<const UiRect*> areas;
    for (const ShownGraphic& shown : targets) {
      if (shown.alpha >= kFaintest && shown.graphic->Object().IsWithin(object)) AddUnique(areas, shown.rect);
    }
    // The object's own rectangle goes first even when it draws nothing, but only if some visible
    // graphic lies within the object. Otherwise there are no areas and no point is found.
    if (const Ref<UiRect> own = object.Get<UiRect>(); own && !areas.empty() && areas.front() != &*own) {
      areas.insert(areas.begin(), &*own);
    }
    for (const UiRect* area : areas) {
      for (const Vec2& probe : Probes()) {
        // In an area 90 units wide, the probe at 1/9 lies 10 units to the side of the centre.
        const Vec2 point = area->LocalToScreen(area->LocalRect().Center() + area->Size() * probe);
        const Ref<SceneObject> hit = Rect{{}, screen::Size()}.Contains(point) ? HitTest(targets, point) : nullptr;
        if (hit && accepts(hit)) return point;
      }
    }
    return std::nullopt;
  }

  std::vector<ShownGraphic> targets;
};

}  // namespace

std::span<const OverlayBatch> BuildOverlay() {
  Painter& painter = *overlayPainter;
  painter.Clear();
  for (const ShownGraphic& shown : ShownGraphics()) {
    // Anything above zero is drawn, even what is too faint to count as seen elsewhere here.
    if (shown.alpha > 0 && shown.IsInView()) painter.Paint(shown);
  }
  for (const Label& label : System::Current().Labels()) painter.Paint(label);
  return painter.Batches();
}

Refs<SceneObject> TouchableControls() {
  const Reach reach;
  Refs<SceneObject> controls = reach.Candidates();
  // A control that is scrolled away stays without a point of its own, since ReachControl can bring
  // it into view.
  std::erase_if(controls, [&](auto control) { return !reach.IsScrolledAway(*control) && !reach.PointOn(*control); });
  return controls;
}

std::optional<Vec2> ReachControl(SceneObject& control) {
  const Ref<ScrollView> view = control.GetInParents<ScrollView>();
  const Ref<UiRect> rect = control.Get<UiRect>();
  if (view && view->IsRunning() && rect && control.IsWithin(view->content->Object())) view->ScrollTo(*rect);
  // Made only now, so that it sees the positions after the scroll.
  return Reach().PointOn(control);
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const ShownGraphic& shown : ShownGraphics()) {
    const auto* text = dynamic_cast<const Text*>(shown.graphic);
    // The text's own colour counts as well: an inherited alpha of 0.1 with a colour alpha of 0.05
    // gives 0.005, which is below the limit.
    if (text && !text->text.empty() && shown.alpha * text->color.a >= kFaintest && shown.IsInView()) {
      texts.push_back(text->text);
    }
  }
  for (const Label& label : System::Current().Labels()) texts.push_back(label.text);
  return texts;
}

}  // namespace engine::ui
