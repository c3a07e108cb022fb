#pragma once

#include "app/game.h"

namespace engine {
class LineRenderer;
}

namespace game {

// The spawner's straight beam. It reaches from its object to whatever lies ahead, and hides itself after a moment.
class Laser : public Component {
 protected:
  void WhenEnabled() override { time = 0; }
  void WhenStarted() override;
  void EachFrame() override;
  void AfterMovement() override;

 private:
  Ref<LineRenderer> lr;
  float time = 0;  // real seconds on show
};

}  // namespace game
