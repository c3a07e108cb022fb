/*
 * Flattens the canvases into one list of graphics from back to front, each with the alpha, clip
 * and control it inherits from the objects above it. ShownGraphics sorts the canvases, and
 * CanvasWalk goes down through each one that is shown, handing every child a copy of the state so
 * that siblings do not affect each other. The order of the list carries meaning: HitTest reads it
 * from the end, so that the topmost graphic wins.
 */
#include "engine/ui/shown_graphics.h"

#include <ranges>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// All four corners are needed because the transform may turn or mirror the rectangle. A square
// with sides of 2, turned by 45 degrees, gets bounds about 2.83 wide.
template <class ToScreen>
Rect BoundsOf(const Rect& local, ToScreen toScreen) {
  Vec2 min(kInfinity), max(-kInfinity);
  for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 point = toScreen(local.min + local.size * corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {min, max - min};
}

// Lists the graphics of one canvas.
class CanvasWalk {
 public:
  CanvasWalk(const Canvas& canvas, std::vector<ShownGraphic>& found) : found(found) {
    Visit(canvas.Object(), {.canvas = &canvas});
    // Popups come after the rest of their canvas and so lie on top of it. A visit may add further
    // popups and reallocate the vector, hence the index, the fresh size check and the state passed
    // by value.
    for (size_t i = 0; i < popups.size(); ++i) Visit(*popups[i].first, popups[i].second);
  }

 private:
  void Visit(const SceneObject& object, ShownGraphic inherited) {
    inherited.rect = nullptr;
    bool clips = false;
    // All components are read before any graphic is listed, so a CanvasGroup or Control also
    // applies to graphics that stand before it on the same object.
    for (const auto& component : object.Components()) {
      if (component->Is<UiRect>()) {
        inherited.rect = static_cast<const UiRect*>(component.get());
      } else if (!component->IsRunning()) {
        continue;
      } else if (component->Is<Control>()) {
        inherited.control = static_cast<const Control*>(component.get());
      } else if (component->Is<CanvasGroup>()) {
        const auto& group = static_cast<const CanvasGroup&>(*component);
        // Nested groups multiply: 0.5 within 0.5 leaves 0.25. For pointers, one group that does
        // not block is enough to switch blocking off for everything below it.
        inherited.alpha *= Clamp01(group.alpha);
        inherited.blocksPointers &= group.blocksPointers;
      } else if (component->Is<Clipper>()) {
        clips = true;
      }
    }
    if (inherited.rect) List(object, inherited);
    // Comes after List, so a Clipper cuts its children but not its own graphics. Nested clips can
    // only get smaller.
    if (inherited.rect && clips) inherited.clip = inherited.clip.Intersection(ScreenBounds(*inherited.rect));
    object.ForEachChild([&](const SceneObject& child) { Descend(child, inherited); });
  }

  void List(const SceneObject& object, const ShownGraphic& inherited) {
    for (const auto& component : object.Components()) {
      if (component->IsRunning() && component->Is<Graphic>()) {
        found.emplace_back(inherited).graphic = static_cast<Graphic*>(component.get());
      }
    }
  }

  // A canvas within a canvas is walked in its own turn.
  void Descend(const SceneObject& child, const ShownGraphic& inherited) {
    if (!child.IsActive()) return;
    bool isCanvas = false, isPopup = false;
    for (const auto& component : child.Components()) {
      isCanvas |= component->Is<Canvas>();
      isPopup |= component->Is<Popup>();
    }
    // Even a disabled canvas ends the walk here, so its children are not drawn as part of the
    // outer one.
    if (isCanvas) return;
    if (!isPopup) return Visit(child, inherited);
    ShownGraphic& lifted = popups.emplace_back(&child, inherited).second;
    // A popup keeps the alpha and pointer blocking of its ancestors but drops their clip, so it
    // can reach beyond a clipped area it was opened in.
    lifted.clip = kNoClip;
    lifted.control = nullptr;
  }

  std::vector<ShownGraphic>& found;
  std::vector<std::pair<const SceneObject*, ShownGraphic>> popups;
};

bool IsShown(const Canvas& canvas) {
  return std::ranges::all_of(canvas.Object().GetAllInParents<Canvas>(), [](auto each) { return each->IsEnabled(); });
}

// The world's from far to near, then the screen's; equals in the order in which they were enabled.
std::tuple<bool, int, float> DrawingOrder(const Ref<Canvas>& canvas) {
  const bool onScreen = canvas->space == Canvas::Space::Screen;
  const Ref<Camera> camera = onScreen ? nullptr : Camera::Main();
  // Tuples compare from left to right: false sorts before true, then the sorting order decides,
  // then the distance. Negating it puts a canvas 10 away (-10) before one 3 away (-3).
  return {onScreen, canvas->sortingOrder, camera ? -Distance(camera->Position(), canvas->Position()) : 0};
}

}  // namespace

bool ShownGraphic::IsInView() const {
  if (IsInWorld()) return true;
  const Rect view = clip.Intersection({{}, screen::Size()});
  const Rect bounds = BoundsOf(rect->LocalRect(), [&](Vec2 point) { return rect->Object().PointToWorld({point, 0}); });
  // Strict comparisons, so a rectangle that only touches the edge of the view is not in it.
  return glm::all(glm::lessThan(bounds.min, view.Max())) && glm::all(glm::greaterThan(bounds.Max(), view.min));
}

std::vector<ShownGraphic> ShownGraphics() {
  Refs<Canvas> canvases = System::Current().canvases;
  std::ranges::stable_sort(canvases, {}, DrawingOrder);
  std::vector<ShownGraphic> found;
  for (const Ref<Canvas>& canvas : canvases) {
    if (IsShown(*canvas)) CanvasWalk(*canvas, found);
  }
  return found;
}

Rect ScreenBounds(const UiRect& rect) {
  return BoundsOf(rect.LocalRect(), [&](Vec2 point) { return rect.LocalToScreen(point); });
}

Ref<SceneObject> HitTest(std::span<const ShownGraphic> graphics, Vec2 screenPoint) {
  for (const ShownGraphic& shown : std::views::reverse(graphics)) {
    // The first match ends the search even if its object has no handler, which is how a plain
    // panel covers a button behind it.
    if (shown.TakesPointers() && shown.Contains(screenPoint)) return shown.graphic->Object();
  }
  return nullptr;
}

// Walks all canvases on each call. To test many points, keep one list and use the overload above,
// as Reach does.
Ref<SceneObject> HitTest(Vec2 screenPoint) { return HitTest(ShownGraphics(), screenPoint); }

}  // namespace engine::ui
