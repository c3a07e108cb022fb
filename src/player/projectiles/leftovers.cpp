/*
 * Gives casings, explosions, impacts and debris their sounds, and all but the debris a limited
 * life. Casings also get a random push and spin, and explosions a short flash of light.
 */
#include "player/projectiles/leftovers.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/light.h"
#include "player/services/utilities.h"

namespace game::Tolvane::Karvesk::Legacy {

namespace {

constexpr float kCasingFallTime = 0.6f;  // seconds

void PlayOneOf(const SoundClips& clips, Ref<SoundSource> source) {
  // The source is optional: without one the object stays silent.
  if (!source) return;
  source->clip = UtilitiesArrays::GetRandom(clips);
  source->Play();
}

}  // namespace

void CasingScript::WhenCreated() {
  RandomStream& random = Random();
  // Each call draws anew, so the three axes get different spins.
  const auto spin = [&] { return random.Range(minimumRotation, maximumRotation); };
  const Vec3 torque{spin(), spin(), spin()};
  const Vec3 force{random.Range(minimumXForce, maximumXForce), random.Range(minimumYForce, maximumYForce),
                   random.Range(minimumZForce, maximumZForce)};
  // The ranges are along the casing's own axes, and the rotation turns them into world directions.
  Get<Body>()->AddTorque(Rotation() * torque * clocks::Delta());
  Get<Body>()->AddForce(Rotation() * force);
}

void CasingScript::WhenStarted() {
  // Must not come before the push in WhenCreated, which needs the spawned rotation to fling the
  // casing the right way.
  Object().SetRotation(Random().Rotation());
  Start(TinkleOnLanding());
  Object().Destroy(despawnTime);
}

// At the default speed, a step of 0.02 s turns it by 50 degrees.
void CasingScript::EachStep() { Object().TurnLocally(AngleAxis(speed * clocks::Delta(), kRight)); }

Routine CasingScript::TinkleOnLanding() {
  // The landing is timed and not detected, so the sound comes after this wait wherever the casing
  // is.
  co_await Seconds(kCasingFallTime);
  PlayOneOf(casingSounds, audioSource);
}

void ExplosionScript::WhenStarted() {
  if (lightFlash) Start(Flash());
  PlayOneOf(explosionSounds, audioSource);
  Object().Destroy(despawnTime);
}

Routine ExplosionScript::Flash() {
  lightFlash->SetEnabled(true);
  co_await Seconds(lightDuration);
  lightFlash->SetEnabled(false);
}

void ImpactScript::WhenStarted() {
  PlayOneOf(impactSounds, audioSource);
  Object().Destroy(despawnTimer);
}

void DebrisScript::WhenContactBegins(const Contact&) { PlayOneOf(debrisSounds, audioSource); }

}  // namespace game::Tolvane::Karvesk::Legacy
