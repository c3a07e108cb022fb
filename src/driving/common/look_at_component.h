#pragma once

#include "app/game.h"

namespace game {

enum class Direction { up, down, left, right, forward, back };

// Keeps its object facing another.
class LookAtComponent : public Component {
 public:
  Ref<SceneObject> LookAtTransform;
  Direction UpWorld = Direction::up;

 protected:
  void EachFrame() override;
};

}  // namespace game
