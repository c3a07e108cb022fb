#pragma once

#include "app/game.h"

namespace engine {
class ClipPlayer;
}

namespace game {

// Plays the clip beside it when the walker dies. It only hears of that while it runs, so its object stays active, and
// the clip is what reveals it.
class DeathScreen : public Component {
 public:
  void RestartGame();

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Ref<ClipPlayer> _animation;
};

}  // namespace game
