#pragma once

#include "app/game.h"

namespace engine {
class Body;
}

namespace game {

class InteractableGravyObject;

// Sits on the hips beside a trigger, and asks a limp actor to get up once it has lain on something for a while.
class RootBoneRagdoll : public Component {
 protected:
  void WhenStarted() override;
  void WhileOverlapping(Collider& other) override;

 private:
  Ref<InteractableGravyObject> interactableGravyObject;
  Ref<Body> rb;
  float t = 0;  // seconds of lying
};

}  // namespace game
