#pragma once

#include "app/game.h"

namespace game {

// A trigger volume in which AI drivers may use their boost.
class AITrigger : public Component {
 public:
  float BoostProbability = 0;  // drawn once for each visit

  bool Boost() const { return BoostProbability > 0; }
};

}  // namespace game
