#include "engine/ui/controls.h"

namespace engine {
namespace {

constexpr float kWheelStep = 90;       // canvas units a notch
constexpr float kGlideDrag = 4;        // per real second
constexpr float kSlowestGlide = 10;    // canvas units a real second
constexpr float kFlickMemory = 0.05f;  // real seconds over which a finger's speed is measured
constexpr float kRevealMargin = 12;    // canvas units kept clear around what is scrolled to

}  // namespace

void ScrollView::ScrollTo(const UiRect& element) {
  if (const Ref<Layout> layout = content->Get<Layout>(); layout && layout->IsRunning()) layout->Arrange();
  const Rect view = Get<UiRect>()->LocalRect(), area = AreaOf(element);
  velocity = {};
  Slide(glm::max(view.min - area.min + kRevealMargin, 0.f) - glm::max(area.Max() - view.Max() + kRevealMargin, 0.f));
}

void ScrollView::WhenDragBegins(const Pointer& pointer) {
  dragging = pointer;
  grip = Get<UiRect>()->ScreenToLocal(pointer->pressPosition);
  velocity = {};
}

void ScrollView::WhenDragged(const Pointer& pointer) {
  if (pointer != dragging) return;
  const Vec2 at = Get<UiRect>()->ScreenToLocal(pointer->position);
  const Vec2 offset = at - std::exchange(grip, at);
  velocity += offset / kFlickMemory;
  Slide(offset);
}

void ScrollView::WhenDragEnds(const Pointer& pointer) {
  if (pointer == dragging) dragging = nullptr;
}

void ScrollView::WhenWheelTurns(const Pointer& pointer) {
  const Vec2 wheel = pointer->wheel;
  velocity = {};
  Slide((vertical ? -wheel : Vec2{wheel.y - wheel.x, 0}) * kWheelStep);
}

void ScrollView::WhenDisabled() {
  dragging = nullptr;
  velocity = {};
}

void ScrollView::AfterMovement() {
  if (!content) return;
  const float delta = clocks::RealDelta();
  velocity *= std::exp(-delta * (dragging ? 1 / kFlickMemory : kGlideDrag));
  if (Length(velocity) < kSlowestGlide) velocity = {};
  Slide(dragging ? Vec2{} : velocity * delta);  // even at rest: the content may have shrunk
  if (thumb) ShowThumb();
}

void ScrollView::ShowThumb() {
  const int axis = vertical ? 1 : 0;
  const float view = Get<UiRect>()->Size()[axis], whole = view + Overflow()[axis];
  thumb->Object().SetActive(whole > view);
  Vec2 from{0, 0}, to{1, 1};
  from[axis] = Clamp01(Ratio(Scrolled()[axis], whole));
  to[axis] = from[axis] + Ratio(view, whole);
  thumb->SetAnchors(from, to);
}

// By local values, which stay true while a panel grows from a scale of zero.
Rect ScrollView::AreaOf(const UiRect& element) const {
  Rect area = element.LocalRect();
  for (Ref<SceneObject> object = element.Object(); object && object != Object(); object = object->Parent()) {
    const Vec2 scale = object->LocalScale();
    area = {area.min * scale + Vec2(object->LocalPosition()), area.size * scale};
  }
  return area;
}

Vec2 ScrollView::Overflow() const { return glm::max(AreaOf(*content).size - Get<UiRect>()->Size(), 0.f); }

Vec2 ScrollView::Scrolled() const { return Get<UiRect>()->LocalRect().min - AreaOf(*content).min; }

// Content that is smaller than the view rests at its top left.
void ScrollView::Slide(Vec2 offset) {
  const Vec2 spare = Get<UiRect>()->Size() - AreaOf(*content).size;
  Vec2 wanted = glm::clamp(Scrolled() - offset, Vec2{}, Overflow());
  if (spare.y > 0) wanted.y = -spare.y;
  const Vec2 axes{horizontal, vertical};
  content->SetAnchoredPosition(content->AnchoredPosition() + (Scrolled() - wanted) * axes);
}

}  // namespace engine
