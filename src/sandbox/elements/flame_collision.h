#pragma once

#include "app/game.h"

namespace game {

class Pool;

// Sits on the flame thrower's jet. Flames that touch a thing heat it; flames that touch the ground lay fire patches.
class FlameCollision : public Component {
 public:
  Ref<Pool> fireFlatPool;
  Ref<ParticleSystem> particleSystem;

 protected:
  void WhenStarted() override;
  void WhenParticlesHit(SceneObject& other) override;

 private:
  void LayPatch(Vec3 point, Vec3 normal);

  float radius = 0;  // of a patch
};

}  // namespace game
