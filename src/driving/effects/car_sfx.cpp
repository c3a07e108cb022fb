/*
 * Drives a car's engine, turbo, boost and backfire sounds from the state of its CarController.
 * WhenStarted finds the car and subscribes to its backfires; EachFrame then follows engine speed,
 * turbo pressure and boost.
 */
#include "driving/effects/car_sfx.h"

#include "driving/vehicles/car_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"

namespace game {
namespace {

constexpr float kLeastBlowOffPressure = 0.2f;
constexpr float kLiftedThrottle = 0.2f;

}  // namespace

void CarSFX::WhenStarted() {
  VehicleSFX::WhenStarted();
  if (!Vehicle) return;
  Car = Vehicle.As<CarController>();
  if (!Car) {
    log::Error("[{0}] CarSFX without CarController in parent", Object().name);
    // EachFrame uses Car without a check, so it must not run without one.
    SetEnabled(false);
    return;
  }
  if (BoostSource && !Car->Engine.EnableBoost) BoostSource->Stop();
  if (TurboSource && !Car->Engine.EnableTurbo) TurboSource->Stop();
  UpdateTurbo();
  UpdateBoost();
  Car->BackFireAction.Listen(*this, &CarSFX::PlayBackfire);
}

void CarSFX::EachFrame() {
  VehicleSFX::EachFrame();
  UpdateTurbo();
  UpdateBoost();
  // Halfway between the lowest and highest RPM, the pitch is halfway between its limits too.
  EngineSource->pitch = Lerp(MinEnginePitch, MaxEnginePitch, InverseLerp(Car->MinRPM(), Car->MaxRPM(), Car->EngineRPM));
}

void CarSFX::UpdateTurbo() {
  if (!Car->Engine.EnableTurbo || !TurboSource) return;
  const float pressure = Clamp01(Car->CurrentTurbo);
  TurboSource->volume = MaxTurboVolume * pressure;
  TurboSource->pitch = Lerp(MinTurboPith, MaxTurboPith, pressure);

  const bool lifted = Car->CurrentAcceleration < kLiftedThrottle || Car->InChangeGear();
  // Needs pressure, a lifted throttle or a gear change, and a pause since the last sound. Pressure
  // 0.5 at throttle 0.1 plays at half of MaxBlowOffVolume.
  if (pressure > kLeastBlowOffPressure && lifted && clocks::RealNow() - LastBlowOffTime > MinTimeBetweenBlowOffSounds) {
    OtherEffectsSource->PlayOneShot(TurboBlowOffClip, pressure * MaxBlowOffVolume);
    LastBlowOffTime = clocks::RealNow();
  }
}

void CarSFX::UpdateBoost() {
  if (!Car->Engine.EnableBoost || !BoostSource) return;
  if (!Car->InBoost) {
    BoostSource->Stop();
  } else if (!BoostSource->IsPlaying()) {
    BoostSource->Play();
  }
}

void CarSFX::PlayBackfire() {
  if (!BackFireClips.empty()) OtherEffectsSource->PlayOneShot(Random().Pick(BackFireClips));
}

}  // namespace game
