/*
 * Turns the positions, presses and releases of one pointer into calls on handler components.
 * Hover, press, drag and wheel targets are found by climbing from the object under the pointer.
 * The press and drag targets are fixed when the press starts and kept until it ends, while the
 * hover target follows the pointer. Hover therefore has to run before Press, which starts its
 * search from `under`.
 */
#include "engine/ui/pointing/pointer_track.h"

#include "engine/ui/controls.h"

namespace engine::ui {
namespace {

// How far, in canvas units, a press may wander before it drags what is behind its control.
constexpr float kDragThreshold = 12;

}  // namespace

bool IsInteractable(const SceneObject& object) {
  if (!object.IsActive()) return false;
  if (const Ref<Control> control = object.Get<Control>(); control && !control->interactable) return false;
  const auto isOff = [](const Ref<CanvasGroup>& group) { return group->IsEnabled() && !group->interactable; };
  return std::ranges::none_of(object.GetAllInParents<CanvasGroup>(), isOff) &&
         std::ranges::all_of(object.GetAllInParents<Canvas>(), [](const auto& canvas) { return canvas->IsEnabled(); });
}

template <class Handler>
PointerTrack::Target<Handler> PointerTrack::Target<Handler>::Above(Ref<SceneObject> hit) {
  Target target{NearestHandler<Handler>(hit), {}};
  // The search stops at the nearest object with such a handler. When that one is switched off the
  // target is empty, so a disabled button does not pass its press to a handler further up.
  if (!target.object || !IsInteractable(*target.object)) return {};
  for (const auto& component : target.object->Components()) {
    if (component->IsRunning() && component->template Is<Handler>()) {
      target.handlers.push_back(Ref<Handler>::FromHandle(component->Identity()));
    }
  }
  return target;
}

template <class Handler>
void PointerTrack::Target<Handler>::Tell(void (Handler::*callback)(const Pointer&), const Pointer& pointer) const {
  for (const Ref<Handler>& handler : handlers) {
    // Tested just before each call, because an earlier callback may have destroyed a later
    // handler.
    if (handler) Guarded(Entity::Resolve(handler.Identity()), [&] { ((*handler).*callback)(pointer); });
  }
}

PointerTrack::PointerTrack(int id) : state(std::make_shared<PointerState>(PointerState{.id = id})) {}

void PointerTrack::Land(Vec2 position, Ref<SceneObject> hit) {
  state->position = position;
  Hover(hit);
  Press();
}

void PointerTrack::LandOn(SceneObject& object) {
  const Ref<UiRect> rect = object.Get<UiRect>();
  Land(rect ? rect->ScreenCenter() : Vec2(object.Position()), object);
}

void PointerTrack::MoveTo(Vec2 position, Ref<SceneObject> hit) {
  state->delta = position - state->position;
  state->position = position;
  Hover(hit);
  if (state->down && state->delta != Vec2{}) Drag();
}

void PointerTrack::TurnWheel(Vec2 notches) {
  state->wheel = notches;
  Target<WheelHandler>::Above(under).Tell(&WheelHandler::WhenWheelTurns, state);
  state->wheel = {};
}

void PointerTrack::Press() {
  state->down = true;
  state->pressPosition = state->position;
  pressed = Target<PressHandler>::Above(under);
  dragged = Target<DragHandler>::Above(under);
  mayClick = true;
  pressed.Tell(&PressHandler::WhenPressed, state);
}

void PointerTrack::Release() {
  // The exchange makes a second Release do nothing, even one that comes from inside a callback.
  if (!std::exchange(state->down, false)) return;
  // Decided before WhenReleased is told, since that callback may move or disable the control. The
  // pointer must still be over the object it pressed.
  const bool clicks =
      std::exchange(mayClick, false) && pressed.object && Target<PressHandler>::Above(under).object == pressed.object;
  pressed.Tell(&PressHandler::WhenReleased, state);
  if (clicks) pressed.Tell(&PressHandler::WhenClicked, state);
  if (std::exchange(dragging, false)) dragged.Tell(&DragHandler::WhenDragEnds, state);
  pressed = {};
  dragged = {};
}

void PointerTrack::Abandon() {
  // Cleared first, so that Release ends the press and any drag but tells no click.
  mayClick = false;
  Release();
  Hover(nullptr);
}

void PointerTrack::Hover(Ref<SceneObject> hit) {
  under = hit;
  if (NearestHandler<HoverHandler>(hit) == hovered.object) return;
  // `hovered` already holds the new target when the old one hears that the pointer left, so IsOver
  // gives the new answer in both callbacks.
  std::exchange(hovered, Target<HoverHandler>::Above(hit)).Tell(&HoverHandler::WhenPointerLeaves, state);
  hovered.Tell(&HoverHandler::WhenPointerEnters, state);
}

void PointerTrack::Drag() {
  if (!dragged.object || !dragged.object->IsActive()) return;
  if (!dragging) {
    // A drag handler behind the pressed control has to wait for the threshold, and then cancels
    // the click. With a scale factor of 2 that is more than 24 screen units. When one object takes
    // both press and drag, the drag starts with the first movement and the click survives.
    const bool takesOver = pressed.object && pressed.object != dragged.object;
    if (takesOver && !HasLeftThePress()) return;
    if (takesOver) mayClick = false;
    dragging = true;
    dragged.Tell(&DragHandler::WhenDragBegins, state);
  }
  dragged.Tell(&DragHandler::WhenDragged, state);
}

bool PointerTrack::HasLeftThePress() const {
  const Ref<Canvas> canvas = dragged.object->GetInParents<Canvas>();
  return Distance(state->position, state->pressPosition) > kDragThreshold * (canvas ? canvas->ScaleFactor() : 1);
}

}  // namespace engine::ui
