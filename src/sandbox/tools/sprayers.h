#pragma once

#include "player/weapons/weapon.h"

namespace engine {
class ParticleSystem;
class SoundSource;
}  // namespace engine

namespace game {

// Each shot is a puff of flames. What they set alight is FlameCollision's business.
class FlameThrower : public Tolvane::Karvesk::Weapon {
 public:
  Refs<ParticleSystem> flameFx;
  Ref<SoundSource> audioSource;  // a loop that swells while the fire button is held

  void Fire(float spreadMultiplier) override;

 protected:
  void EachFrame() override;
};

// Its jets run while the fire button is held. What they put out is Water's business.
class WaterGun : public Tolvane::Karvesk::Weapon {
 public:
  Refs<ParticleSystem> particleSystems;
  Ref<SoundSource> audioSource;  // a loop that swells while the fire button is held

  void Fire(float /*spreadMultiplier*/) override {}

 protected:
  void EachFrame() override;

 private:
  std::unordered_map<Ref<ParticleSystem>, float> particles;  // each jet's own rate of emission
};

}  // namespace game
