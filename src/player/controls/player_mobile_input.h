#pragma once

#include "app/game.h"

namespace game {

class Character;
class Joystick;

// Connects the scene's first joystick, the look areas and the fire button to the character.
class PlayerMobileInput : public Component {
 public:
  // After whatever works the joystick, and ahead of the character.
  PlayerMobileInput() { callOrder = -10; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  Ref<Character> _character;
  Ref<Joystick> joystick;
};

}  // namespace game
