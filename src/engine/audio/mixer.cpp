/*
 * Moves playing sounds on by real time at the sound stage and then, if a device is set, hands it
 * what can be heard. Sounds come from followed sources, which hold their own playbacks, and from
 * loose sounds held here. Mixing gives a playback its gain, pitch and direction relative to the
 * ears, and drops what is too faint or still delayed. The list it builds points into those
 * playbacks, so it holds only until they next change.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFaintestGain = 0.002f;
constexpr float kLooseMinDistance = 6;
constexpr float kLooseMaxDistance = 250;
// A sound nearer than this is inside the listener's head, and has no side.
constexpr float kHeadRadius = 0.75f;

RunLocal<Mixer> current;

}  // namespace

Mixer::Mixer() {
  World::Current().At(Stage::Sound, [this] {
    // Advancing comes first because it drops sources that are gone, and Mix dereferences the rest
    // without a check.
    Advance();
    if (device) Mix();
  });
}

Mixer& Mixer::Current() { return *current; }

Playback Mixer::NewPlayback(const Asset<SoundClip>& clip, float volume) {
  if (playedNames.insert(clip->name).second) playedClips.push_back(clip->name);
  return {.id = ++lastId, .clip = clip, .volume = volume, .pitch = 1 + variation.Range(-1, 1) * clip->pitchVariation};
}

void Mixer::Follow(SoundSource& source) {
  if (!std::exchange(source.knownToMixer, true)) sources.push_back(source);
}

void Mixer::PlayAt(const Asset<SoundClip>& clip, Vec3 position, float volume) {
  looseSounds.push_back({NewPlayback(clip, volume), position});
}

void Mixer::Advance() {
  const float seconds = clocks::RealDelta();
  std::erase_if(sources, [&](const Ref<SoundSource>& ref) {
    SoundSource* source = ref.TryGet();
    if (!source) return true;
    if (!paused || source->ignoresPause) source->Advance(seconds);
    // The flag stays true while the source advances, so a Play from in there finds it set, and
    // Follow does not append to the list being swept.
    source->knownToMixer = source->IsPlaying();
    return !source->knownToMixer;
  });
  if (!paused)
    std::erase_if(looseSounds, [&](LooseSound& sound) { return !sound.playback.Advance(seconds, 1, false); });
}

void Mixer::Mix() {
  heard.clear();
  // Without a listener the ears stay where they last were.
  if (!listeners.empty()) ears = {listeners.back()->Position(), listeners.back()->Rotation()};
  for (const Ref<SoundSource>& source : sources) Hear(*source);
  if (!paused) {
    for (const auto& [playback, position] : looseSounds) {
      Offer(FromAfar({&playback, playback.volume, playback.pitch, false, {}}, position, kLooseMinDistance,
                     kLooseMaxDistance));
    }
  }
  if (Count(heard) > SoundDevice::kVoiceCount) {
    std::ranges::stable_sort(heard, std::greater(), &HeardSound::gain);
    heard.resize(SoundDevice::kVoiceCount);
  }
  device->Play(heard);
}

void Mixer::Hear(const SoundSource& source) {
  if (paused && !source.ignoresPause) return;
  for (const Playback& playback : source.playbacks) {
    const HeardSound sound{&playback,
                           Clamp01(source.volume) * playback.volume,
                           source.pitch * playback.pitch,
                           source.loops && !playback.oneShot,
                           {}};
    Offer(source.positional ? FromAfar(sound, source.Position(), source.minDistance, source.maxDistance) : sound);
  }
}

void Mixer::Offer(HeardSound sound) {
  sound.gain *= volume;
  if (sound.gain >= kFaintestGain && sound.pitch > 0 && sound.playback->delay <= 0) heard.push_back(sound);
}

HeardSound Mixer::FromAfar(HeardSound sound, Vec3 position, float minDistance, float maxDistance) const {
  const Vec3 offset = position - ears.position;
  const float distance = Length(offset);
  if (distance > maxDistance) {
    sound.gain = 0;
  } else if (distance > minDistance) {
    // The inverse-distance gain is bent to reach zero at maxDistance. With 6 and 250, a sound at
    // 128 is halfway, so its factor is 6 / 128 * (1 - 0.25), about 0.035.
    sound.gain *= minDistance / distance * (1 - Square(InverseLerp(minDistance, maxDistance, distance)));
  }
  if (distance > kHeadRadius) sound.direction = Inverse(ears.rotation) * (offset / distance);
  return sound;
}

}  // namespace engine
