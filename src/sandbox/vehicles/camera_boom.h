#pragma once

#include "app/game.h"

namespace game {

// Holds a chase camera where it was built, relative to its parent, but draws it in towards the parent rather than let
// it sink into the ground or a wall.
class CameraBoom : public Component {
 public:
  float clearance = 0.4f;  // metres

 protected:
  void WhenCreated() override { restPosition = Object().LocalPosition(); }
  void AfterMovement() override;

 private:
  Vec3 restPosition;
};

}  // namespace game
