#pragma once

#include <optional>

#include "app/game.h"
#include "engine/input/input.h"

namespace game {

// Null unless there is an id, and the finger with it is still down.
inline const Touch* TouchInProgress(std::optional<int> id) {
  for (const Touch& touch : input::Touches()) {
    if (touch.id == id && touch.phase != Touch::Phase::Ended) return &touch;
  }
  return nullptr;
}

}  // namespace game
