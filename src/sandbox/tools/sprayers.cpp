/*
 * Ties two sprayers to the fire button: flames come in a burst per shot, water by switching the
 * jets' rates on each frame, and both fade their sound through one helper.
 */
#include "sandbox/tools/sprayers.h"

#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "player/controls/shoot_button.h"

namespace game {
namespace {

constexpr float kSwellRate = 5;  // of the volume, per second

bool IsTriggerHeld() { return *ShootButton::instance && (*ShootButton::instance)->_pressed; }

void FollowTrigger(SoundSource& loop) {
  loop.volume = MoveTowards(loop.volume, IsTriggerHeld() ? 1 : 0, clocks::Delta() * kSwellRate);
}

}  // namespace

void FlameThrower::Fire(float /*spreadMultiplier*/) {
  for (ParticleSystem& flames : Alive(flameFx)) flames.Emit(flames.FirstBurstCount());
}

void FlameThrower::EachFrame() { FollowTrigger(*audioSource); }

void WaterGun::EachFrame() {
  // Tested once, before the loop: the first jet's entry already fills the map, and the other jets'
  // rates would go unsaved before being set to 0.
  const bool firstFrame = particles.empty();
  for (ParticleSystem& jet : Alive(particleSystems)) {
    if (firstFrame) particles[jet] = jet.settings.rate;
    jet.settings.rate = IsTriggerHeld() ? particles[jet] : 0;
  }
  FollowTrigger(*audioSource);
}

}  // namespace game
