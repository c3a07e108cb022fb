#pragma once

#include "app/game.h"

namespace game {

// Where a tool's beam or jet leaves it. It keeps pointing at the crosshair however the arms move, so that a flame
// thrower that is still being drawn does not set fire to the player's feet.
class Nozzle : public Component {
 protected:
  void AfterMovement() override;
};

}  // namespace game
