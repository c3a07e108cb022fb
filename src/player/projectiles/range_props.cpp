/*
 * Makes targets, barrels and gas tanks react to flags that bullets and blasts set from outside.
 * Each checks its flag every frame and begins its sequence once. A barrel or tank ends in a Blast,
 * which flags the props nearby and so passes the explosion on.
 */
#include "player/projectiles/range_props.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/light.h"
#include "engine/scene/template.h"
#include "player/projectiles/blast.h"

namespace game::Tolvane::Karvesk::Legacy {

void TargetScript::EachFrame() {
  // The flag stays up while the target is down, so the handle is what prevents a second fall.
  if (isHit && !falling.IsRunning()) falling = Start(FallAndRise());
}

Routine TargetScript::FallAndRise() {
  clipPlayer->PlayNamed(kDownClip);
  audioSource->PlayOneShot(downSound);
  co_await Seconds(Random().Range(minTime, maxTime));
  clipPlayer->PlayNamed(kUpClip);
  audioSource->PlayOneShot(upSound);
  // Cleared last, so hits taken while it is down are swallowed.
  isHit = false;
}

void ExplosiveProp::BlowUp(Ref<SceneObject> wreckPrefab) {
  if (wreckPrefab) Instantiate(wreckPrefab, {Position(), Rotation()});
  Instantiate(explosionPrefab, {Position(), kNoRotation});
  Blast{Position(), explosionRadius, explosionForce}.Detonate();
  Object().Destroy();
}

void ExplosiveBarrelScript::EachFrame() {
  // Nothing lowers explode again; lit keeps the fuse from starting anew each frame.
  if (explode && !std::exchange(lit, true)) Start(BurnFuse());
}

Routine ExplosiveBarrelScript::BurnFuse() {
  co_await Seconds(Random().Range(minTime, maxTime));
  BlowUp(destroyedBarrelPrefab);
}

void GasTankScript::EachFrame() {
  if (!isHit) return;
  if (!std::exchange(burning, true)) Ignite();

  const float seconds = clocks::Delta();
  Body& body = *Get<Body>();
  // The push goes against the tank's up axis: 12 m/s² over a frame of 0.02 s adds 0.24 m/s.
  body.AddVelocity(-Object().Up() * moveSpeed * seconds);
  body.AddTorque(Normalized(Object().Right() + kUp) * rotationSpeed * seconds, ForceMode::VelocityChange);
  flameSound->pitch += audioPitchIncrease * seconds;

  burntFor += seconds;
  // Compared afresh each frame, because a blast may lower the limit: a tank that has burnt for 1 s
  // blows up on its next check.
  if (burntFor >= explosionTimer) BlowUp(destroyedGasTankPrefab);
}

void GasTankScript::Ignite() {
  lightObject->SetEnabled(true);
  flameParticles->Play();
  smokeParticles->Play();
  flameSound->Play();
}

}  // namespace game::Tolvane::Karvesk::Legacy
