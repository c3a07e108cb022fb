/*
 * Turns the car's state into particles: each frame it emits exhaust and boost puffs from the
 * current load and boost, while backfires and smoke come from listeners set up at creation. The
 * base class looks for the vehicle first, and Car is that same vehicle seen as a car.
 */
#include "driving/effects/car_vfx.h"

#include "driving/damage/damageable_object.h"
#include "driving/vehicles/car_controller.h"
#include "engine/particles/particle_system.h"

namespace game {
namespace {

constexpr float kLeastLoadForExhaust = 0.1f;
constexpr float kLightSmokeHealth = 0.75f;
constexpr float kMediumSmokeHealth = 0.5f;
constexpr float kHeavySmokeHealth = 0.25f;

void PuffEach(const Refs<ParticleSystem>& systems) {
  for (ParticleSystem& system : Alive(systems)) system.Emit(1);
}

void Show(Ref<ParticleSystem> system, bool shown) {
  if (system) system->Object().SetActive(shown);
}

}  // namespace

void CarVFX::WhenCreated() {
  VehicleVFX::WhenCreated();
  if (!Vehicle) return;
  Car = Vehicle.As<CarController>();
  if (!Car) {
    GiveUp();
    return;
  }
  // Full health hides all three smokes until a change is reported.
  ShowSmoke(1);
  if (Car->EngineDamageableObject) {
    Car->EngineDamageableObject->OnChangeHealthAction.Listen(*this, [this] { ShowSmoke(Car->EngineHealth()); });
  }
  Car->BackFireAction.Listen(*this, [this] { PuffEach(BackFireParticles); });
}

void CarVFX::EachFrame() {
  VehicleVFX::EachFrame();
  if (Car->EngineLoad >= kLeastLoadForExhaust) PuffEach(ExhaustParticles);
  if (Car->InBoost && Car->CurrentAcceleration > 0) PuffEach(BoostParticles);
}

void CarVFX::ShowSmoke(float engineHealth) {
  Show(EngineHealth75Particles, engineHealth > kMediumSmokeHealth && engineHealth <= kLightSmokeHealth);
  Show(EngineHealth50Particles, engineHealth <= kMediumSmokeHealth);
  Show(EngineHealth25Particles, engineHealth <= kHeavySmokeHealth);
}

}  // namespace game
