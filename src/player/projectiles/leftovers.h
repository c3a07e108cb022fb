#pragma once

#include "app/game.h"

namespace engine {
class Light;
class SoundSource;
struct SoundClip;
}  // namespace engine

// What shooting leaves behind for a moment. Each plays one of its sounds, picked at random. Times are scaled seconds.
namespace game::Tolvane::Karvesk::Legacy {

using SoundClips = std::vector<Asset<SoundClip>>;

// A spent casing, flung along its own axes.
class CasingScript : public Component {
 public:
  float minimumXForce = 0, maximumXForce = 0;
  float minimumYForce = 0, maximumYForce = 0;
  float minimumZForce = 0, maximumZForce = 0;
  float minimumRotation = 0, maximumRotation = 0;
  float despawnTime = 0;
  SoundClips casingSounds;
  Ref<SoundSource> audioSource;
  float speed = 2500;  // degrees a second

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
  void EachStep() override;

 private:
  Routine TinkleOnLanding();
};

class ExplosionScript : public Component {
 public:
  float despawnTime = 10;
  float lightDuration = 0.02f;
  Ref<Light> lightFlash;
  SoundClips explosionSounds;
  Ref<SoundSource> audioSource;

 protected:
  void WhenStarted() override;

 private:
  Routine Flash();
};

// Where a bullet struck.
class ImpactScript : public Component {
 public:
  float despawnTimer = 10;
  SoundClips impactSounds;
  Ref<SoundSource> audioSource;

 protected:
  void WhenStarted() override;
};

// A piece of wreckage that clatters.
class DebrisScript : public Component {
 public:
  SoundClips debrisSounds;
  Ref<SoundSource> audioSource;

 protected:
  void WhenContactBegins(const Contact& contact) override;
};

}  // namespace game::Tolvane::Karvesk::Legacy
