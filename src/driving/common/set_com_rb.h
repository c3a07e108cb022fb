#pragma once

#include "app/game.h"

namespace game {

// Gives the body on its object a centre of mass when it starts.
class SetCOMRB : public Component {
 public:
  Vec3 ComPos;  // in the body's space

 protected:
  void WhenStarted() override;
};

}  // namespace game
