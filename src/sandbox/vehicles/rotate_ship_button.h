#pragma once

#include "app/game.h"
#include "engine/ui/pointer.h"

namespace game {

// Rolls the spaceship that the player flies, for as long as it is held.
class RotateShipButton : public Component, public PressHandler {
 public:
  bool _right = false;

  void WhenPressed(const Pointer&) override { _pressed = true; }
  void WhenReleased(const Pointer&) override { _pressed = false; }

 protected:
  void EachFrame() override;
  void WhenDisabled() override { _pressed = false; }

 private:
  bool _pressed = false;
};

}  // namespace game
