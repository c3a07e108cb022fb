#pragma once

#include "driving/effects/vehicle_vfx.h"

namespace game {

class CarController;

// Adds what a car's engine shows: exhaust under load, backfires, boost flames, and smoke as it is damaged.
class CarVFX : public VehicleVFX {
 public:
  // These emit only on demand.
  Refs<ParticleSystem> ExhaustParticles;
  Refs<ParticleSystem> BackFireParticles;
  Refs<ParticleSystem> BoostParticles;
  // Light, medium and heavy smoke, which play while they are active; each is optional.
  Ref<ParticleSystem> EngineHealth75Particles;
  Ref<ParticleSystem> EngineHealth50Particles;
  Ref<ParticleSystem> EngineHealth25Particles;

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  void ShowSmoke(float engineHealth);

  Ref<CarController> Car;
};

}  // namespace game
