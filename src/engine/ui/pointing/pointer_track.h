#pragma once

#include "engine/ui/pointer.h"

namespace engine::ui {

// The nearest object, from `start` upwards, with a running component that implements Handler.
template <class Handler>
Ref<SceneObject> NearestHandler(Ref<SceneObject> start) {
  for (Ref<SceneObject> object = start; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsRunning() && component->Is<Handler>()) return object;
    }
  }
  return nullptr;
}

// Whether the object is on a canvas that shows, and neither its Control nor a CanvasGroup above it is switched off.
bool IsInteractable(const SceneObject& object);

// Follows one pointer, and tells the controls what it does to them.
class PointerTrack {
 public:
  explicit PointerTrack(int id);

  int Id() const { return state->id; }
  bool IsDown() const { return state->down; }
  bool IsOver(const SceneObject& object) const { return hovered.object.TryGet() == &object; }
  bool Holds(const SceneObject& object) const { return mayClick && pressed.object.TryGet() == &object; }

  // Arrives and presses at once, as a finger does. `hit` is the object under it.
  void Land(Vec2 position, Ref<SceneObject> hit);
  // The same on the middle of an object, whatever covers it.
  void LandOn(SceneObject& object);
  void MoveTo(Vec2 position, Ref<SceneObject> hit);
  void Rest() { state->delta = {}; }
  void TurnWheel(Vec2 notches);
  void Press();
  void Release();
  // Lets go without a click, and leaves.
  void Abandon();

 private:
  // The handlers that took an event. They get the one that ends it, even if they have been switched off meanwhile.
  template <class Handler>
  struct Target {
    Ref<SceneObject> object;
    Refs<Handler> handlers;

    static Target Above(Ref<SceneObject> hit);
    void Tell(void (Handler::*callback)(const Pointer&), const Pointer& pointer) const;
  };

  void Hover(Ref<SceneObject> hit);
  void Drag();
  bool HasLeftThePress() const;

  std::shared_ptr<PointerState> state;
  Ref<SceneObject> under;
  Target<HoverHandler> hovered;
  Target<PressHandler> pressed;
  Target<DragHandler> dragged;
  bool dragging = false;
  bool mayClick = false;
};

}  // namespace engine::ui
