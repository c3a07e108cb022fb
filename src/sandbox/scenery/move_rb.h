#pragma once

#include "app/game.h"

namespace engine {
class Body;
}

namespace game {

// A moving platform: takes the body on its object back and forth between two points.
class MoveRB : public Component {
 public:
  // In the parent's frame as it is at the start, or without a parent, in the world.
  Vec3 StartPosition, EndPosition;
  float Speed = 10;                // m/s
  bool UseRBMovePosition = false;  // moved by the solver, so that it carries its load, rather than placed

 protected:
  void WhenStarted() override;
  void EachStep() override;

 private:
  Vec3 GlobalStartPosition, GlobalEndPosition;
  Vec3 TargetPosition;
  Ref<Body> RB;
};

}  // namespace game
