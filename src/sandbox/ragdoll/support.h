#pragma once

#include "app/game.h"

namespace game {

// Neither the player nor a limb counts as ground.
inline bool CanRestOn(const SceneObject& object) {
  return object.Layer() != layer::kCharacter && object.Layer() != layer::kRagdoll;
}

}  // namespace game
