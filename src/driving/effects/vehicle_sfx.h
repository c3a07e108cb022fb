#pragma once

#include "driving/wheels/ground_config.h"

namespace engine {
class SoundSource;
}

namespace game {

namespace Drosk {
class VehicleController;
}

// The sounds of the vehicle above it against the world: a rolling or sliding loop for each surface under its wheels,
// a bang for each impact, and a scrape while a contact lasts.
class VehicleSFX : public Component {
 public:
  // Matches a contact with something on one of the layers, at a relative speed from the minimum up to the maximum.
  struct ColissionEvent {
    Asset<SoundClip> AudioClip;
    LayerMask CollisionMask;
    float MinMagnitudeCollision = 0;
    float MaxMagnitudeCollision = 0;
  };
  struct WheelSoundData {
    Asset<GroundConfig> surface;
    Ref<SoundSource> Source;
    // Of this frame.
    float Slip = 0;
    int WheelsCount = 0;
  };
  struct FrictionSoundData {
    Ref<SoundSource> Source;
    float LastFrictionTime = 0;
  };

  Ref<SoundSource> WheelsEffectSourceRef;  // each surface's loop is added beside it, and is set up like it

  float MinTimeBetweenCollisions = 0.1f;
  float DefaultMagnitudeDivider = 20;  // m/s for full volume, where no event's maximum says otherwise
  Asset<SoundClip> DefaultCollisionClip;
  std::vector<ColissionEvent> CollisionEvents;

  Ref<SoundSource> FrictionEffectSourceRef;  // likewise for the scraping loops
  float PlayFrictionTime = 0.5f;             // a scrape fades out over this long
  Asset<SoundClip> DefaultFrictionClip;
  std::vector<ColissionEvent> FrictionEvents;

 protected:
  void WhenStarted() override;
  void EachFrame() override;
  void WhenDestroyed() override;

  Ref<Drosk::VehicleController> Vehicle;

 private:
  WheelSoundData& SoundOf(const Asset<GroundConfig>& surface);
  void PlaySurface(WheelSoundData& sound, float pace);
  void FadeScrape(const FrictionSoundData& sound, float pace) const;
  void Hit(const Contact& contact);
  void Scrape(const Contact& contact);

  std::vector<WheelSoundData> WheelSounds;
  std::vector<FrictionSoundData> FrictionSounds;
  Asset<SoundClip> CurrentFrictionClip;
  float LastCollisionTime = 0;
};

}  // namespace game
