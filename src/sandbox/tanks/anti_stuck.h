#pragma once

#include "app/game.h"

namespace engine {
class WheelCollider;
}

namespace game {

// A wheel feels the ground only straight below its hub. This grows the wheel on its object over a kerb or a rock that
// its rim touches, so that the tank climbs it, and lets it shrink again once it is clear.
class AntiStuckSystem : public Component {
 public:
  bool enable = false;
  Ref<SceneObject> wheelModel;
  // A fan of one more ray than this, centred on straight ahead, is cast from the hub and from each side of the wheel.
  int raysNumber = 36;
  float raysMaxAngle = 180;
  float wheelWidth = 0.3f;
  float correctionSpeed = 10;  // per second

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  float Penetration() const;

  Ref<WheelCollider> _wheelCollider;
  float orgRadius = 0;
  Ref<SceneObject> tController;  // the tank's root
};

// On a tracked tank, and on a wheeled one.
class TanksAntiStuckSystem : public AntiStuckSystem {};
class VehiclesAntiStuckSystem : public AntiStuckSystem {};

}  // namespace game
