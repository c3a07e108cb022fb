#pragma once

#include "app/game.h"

namespace engine {
class Animator;
}

namespace game {

// Plays an actor's run at the rate at which it really covers ground, so that its feet stay where they are put.
class ActorStride : public Component {
 public:
  float drawnSpeed = 1;  // m/s at which the run clip's feet stand still on the ground

 protected:
  void WhenStarted() override;
  void EachFrame() override;
  void WhenMoved() override { BringBack(Callback::EachFrame); }

 private:
  Ref<Animator> animator;
  Vec3 lastPosition;
  float pace = 0;
};

}  // namespace game
