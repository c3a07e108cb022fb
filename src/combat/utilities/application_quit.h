#pragma once

#include "app/game.h"
#include "engine/platform/application.h"

namespace game {

// Ends the game, for a button to call.
class ApplicationQuit : public Component {
 public:
  void Quit() { application::Quit(); }
};

}  // namespace game
