#pragma once

#include "app/game.h"

namespace game {

class Joystick;

// The axes that drive a tank, taken from a joystick. A car's wheel and pedals write them too.
class TanksControlls : public Component {
 public:
  static inline RunLocal<Ref<TanksControlls>> instance;

  float VerticalValue = 0, HorizontalValue = 0;
  Ref<Joystick> joystick;

 protected:
  void WhenCreated() override { *instance = this; }
  void EachFrame() override;
};

// The tank's fire button. A shot wakes every actor.
class TankShootButton : public Component {
 public:
  using ButtonPressedEvent = Signal<>;

  ButtonPressedEvent ButtonPressed;

  void OnClick();
};

}  // namespace game
