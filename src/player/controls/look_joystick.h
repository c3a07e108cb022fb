#pragma once

#include "app/game.h"
#include "engine/ui/pointer.h"

namespace engine {
class Canvas;
}

namespace game {

// The look area: it turns a finger's drag into a delta on every frame. The buttons inside it hand it their fingers
// too, and the last press owns the drag.
class LookJoystick : public Component, public PressHandler {
 public:
  // Ahead of the fire button and of everything that reads the delta.
  static constexpr int kCallOrder = -20;

  // On every frame of a drag, and once with zero when it ends.
  static inline RunLocal<Signal<Vec2>> OnMove;

  bool _pressed = false;  // a finger is down, or a device is turning the view
  Vec2 deltaPos;          // this frame's, in canvas units

  LookJoystick() { callOrder = kCallOrder; }

  void BeginDrag(const Pointer& pointer);
  void EndDrag();
  // Adds to this frame's delta without a finger, for the mouse and gamepads.
  void Nudge(Vec2 delta) { nudge += delta; }

  void WhenPressed(const Pointer& pointer) override { BeginDrag(pointer); }
  void WhenReleased(const Pointer&) override { EndDrag(); }

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  Ref<Canvas> _canvas;
  Pointer _eventData;
  Vec2 _lastPos;
  Vec2 nudge;
};

}  // namespace game
