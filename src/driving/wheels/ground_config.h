#pragma once

#include "app/game.h"

namespace engine {
struct SoundClip;
}

namespace game {

// A surface to drive on. It is shared as an Asset, and two surfaces are the same only if they are one record.
struct GroundConfig {
  std::string Caption;
  // Rolling ("idle") and sliding. The particle systems are live, in world space, and emit only on demand.
  Asset<SoundClip> IdleAudioClip{};
  Asset<SoundClip> SlipAudioClip{};
  Ref<ParticleSystem> IdleParticles{};
  Ref<ParticleSystem> SlipParticles{};
  bool TemperatureDependent = false;  // its particles grow as the tyre heats up
  bool SpeedDependent = false;        // its rolling particles grow with speed
  float WheelStiffness = 0;           // grip
};

// Tells wheels what the collider on its object is made of.
class IGroundEntity : public Component {
 public:
  virtual Asset<GroundConfig> GetGroundConfig(Vec3 position) const = 0;
};

// One surface for a whole object.
class ObjectGroundEntity : public IGroundEntity {
 public:
  Asset<game::GroundConfig> GroundConfig;

  Asset<game::GroundConfig> GetGroundConfig(Vec3) const override { return GroundConfig; }
};

}  // namespace game
