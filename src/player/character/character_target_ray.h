#pragma once

#include "app/game.h"

namespace game {

// Keeps a marker on the ground straight below the player, so that walking actors have something reachable to chase.
class CharacterTargetRay : public Component {
 public:
  Ref<SceneObject> targetObj;
  float raycastDistance = 10000;
  LayerMask checkLayer;

  Ref<SceneObject> CurrentTargetPoint() const { return targetObj; }

 protected:
  void EachFrame() override;
};

}  // namespace game
