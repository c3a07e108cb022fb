#pragma once

#include "app/game.h"
#include "engine/ui/pointer.h"

namespace game {

// The area that is dragged to look around. It also follows the thumb on the fire button, so that one thumb can both
// fire and aim.
class TouchField : public Component, public PressHandler {
 public:
  // Pixels moved during the latest step. It starts again at zero with each new field.
  static inline RunLocal<Vec2> touchDist;

  void WhenPressed(const Pointer& pointer) override { Follow(true, pointer); }
  void WhenReleased(const Pointer& pointer) override { Follow(false, pointer); }

 protected:
  void WhenCreated() override { *touchDist = {}; }
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachStep() override;

 private:
  void Follow(bool pressed, const Pointer& pointer);
  Vec2 PointerPosition() const;

  Vec2 pointerOld;
  int pointerId = kMousePointer;
  bool isPressed = false;
};

// Lets the mouse and the gamepad's right stick drag the TouchField. On a desktop the mouse is captured for as long as
// this runs, and looks without a button held; on a phone a finger drags the field itself. The field measures a drag
// by the step and is read by the frame, which would lose or repeat movement whenever a frame holds other than one
// step; so these add to it what a drag would have to give in the frame at hand to turn as far at any frame rate.
class TouchFieldDriver : public Component {
 public:
  float mouseScale = 0.55f;   // pixels of drag in a step for a pixel of the mouse's movement
  Vec2 stickSpeed{900, 600};  // pixels a second, at full tilt

  // Ahead of the walker and its camera, which read the field.
  TouchFieldDriver() { callOrder = -30; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachStep() override { added = {}; }
  void EachFrame() override;

 private:
  Vec2 added;  // to the field, since its latest step
};

}  // namespace game
