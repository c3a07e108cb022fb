#pragma once

#include "app/game.h"

namespace engine {
class Body;
}

namespace game {

// A loose part of an actor, which is flung off when it is enabled and put back when it is disabled.
class CameraMan : public Component {
 public:
  Vec3 impulseForce;
  Ref<Body> rb;

  void ApplyImpulse();

 protected:
  void WhenEnabled() override;
  void WhenStarted() override;
  void WhenDisabled() override;

 private:
  Vec3 defaultPos;
};

}  // namespace game
