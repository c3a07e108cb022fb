/*
 * Plays a clip when a contact begins fast enough along its normal, so speed along the surface adds
 * nothing to the sound.
 */
#include "sandbox/scenery/knock_sound.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"

namespace game {
namespace {

constexpr float kSilentSpeed = 1.5f;  // m/s
constexpr float kLoudestSpeed = 9;
constexpr float kPause = 0.15f;  // one landing is often several contacts

}  // namespace

void KnockSound::WhenContactBegins(const Contact& contact) {
  if (clocks::Now() < quietUntil) return;
  const float speed = std::abs(Dot(contact.relativeVelocity, contact.points.front().normal));
  if (speed <= kSilentSpeed) return;
  quietUntil = clocks::Now() + kPause;
  // The volume is 0 at 1.5 m/s and 1 at 9, so a knock at 5.25 m/s plays at half.
  source->PlayOneShot(source->clip, InverseLerp(kSilentSpeed, kLoudestSpeed, speed));
}

}  // namespace game
