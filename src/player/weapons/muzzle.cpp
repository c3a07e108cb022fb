/*
 * Mounts copies of the flash particles and light on the socket once, then reuses them for every
 * shot.
 */
#include "player/weapons/muzzle.h"

#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/scene/template.h"

namespace game {

void Muzzle::WhenCreated() {
  if (prefabFlashParticles) particles = Mount(prefabFlashParticles, kZero).Get<ParticleSystem>();
  if (prefabFlashLight) flashLight = Mount(prefabFlashLight, flashLightOffset).Get<Light>();
  if (flashLight) flashLight->SetEnabled(false);
}

// A weapon put away in mid-flash must not come out again glowing.
void Muzzle::WhenDisabled() {
  if (flashLight) flashLight->SetEnabled(false);
}

SceneObject& Muzzle::Mount(Ref<SceneObject> prefab, Vec3 offset) const {
  SceneObject& copy = *Instantiate(prefab, {.parent = socket});
  // The offset is local, so it is measured from the socket, the copy's parent.
  copy.SetLocalPose(offset, kNoRotation);
  return copy;
}

void Muzzle::Effect() {
  if (particles) particles->Emit(flashParticlesCount);
  // Particles are emitted at once, while the light needs a coroutine because it has to go out
  // after a delay.
  if (flashLight) Start(Flash());
}

Routine Muzzle::Flash() {
  flashLight->SetEnabled(true);
  co_await Seconds(flashLightDuration);
  flashLight->SetEnabled(false);
}

}  // namespace game
