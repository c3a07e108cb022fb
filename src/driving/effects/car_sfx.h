#pragma once

#include "driving/effects/vehicle_sfx.h"

namespace game {

class CarController;

// Adds the voice of a car's drive train: the engine, the turbo and its blow-off, the boost and backfires.
class CarSFX : public VehicleSFX {
 public:
  Ref<SoundSource> EngineSource;  // a playing loop
  float MinEnginePitch = 0.5f;    // at idle
  float MaxEnginePitch = 1.5f;

  Ref<SoundSource> TurboSource;  // a playing loop; optional
  float MaxTurboVolume = 0.5f;
  float MinTurboPith = 0.5f;
  float MaxTurboPith = 1.5f;
  Asset<SoundClip> TurboBlowOffClip;
  float MaxBlowOffVolume = 0.5f;
  float MinTimeBetweenBlowOffSounds = 1;  // real seconds

  Ref<SoundSource> BoostSource;  // a loop; optional
  std::vector<Asset<SoundClip>> BackFireClips;
  Ref<SoundSource> OtherEffectsSource;  // for the one-shots

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void UpdateTurbo();
  void UpdateBoost();
  void PlayBackfire();

  Ref<CarController> Car;
  float LastBlowOffTime = 0;
};

}  // namespace game
