/*
 * Keeps a source's list of playbacks and gives the rest of the program its way into the current
 * mixer. Starting a sound adds a playback here and has the mixer follow the source, which it then
 * advances until the list is empty. The list holds at most one playback that is not a one-shot,
 * and that one is tied to `clip`, while one-shots keep the clip they began with.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace engine {

SoundSource::SoundSource(Asset<SoundClip> clip) : clip(std::move(clip)) { callOrder = kEngineOrder; }

void SoundSource::Play() { PlayDelayed(0); }

void SoundSource::PlayDelayed(float seconds) {
  if (!clip || !IsRunning()) return;
  std::erase_if(playbacks, [](const Playback& playback) { return !playback.oneShot; });
  Playback playback = Mixer::Current().NewPlayback(clip);
  playback.oneShot = false;
  playback.delay = seconds;
  Begin(std::move(playback));
}

void SoundSource::PlayOneShot(const Asset<SoundClip>& clip, float volumeScale) {
  if (clip && IsRunning()) Begin(Mixer::Current().NewPlayback(clip, volumeScale));
}

void SoundSource::Stop() { playbacks.clear(); }

void SoundSource::WhenEnabled() {
  if (playsWhenEnabled) Play();
}

void SoundSource::Begin(Playback playback) {
  playbacks.push_back(std::move(playback));
  Mixer::Current().Follow(*this);
}

void SoundSource::Advance(float seconds) {
  bool clipReplaced = false;
  std::erase_if(playbacks, [&](Playback& playback) {
    if (playback.oneShot || playback.clip == clip) return !playback.Advance(seconds, pitch, loops && !playback.oneShot);
    clipReplaced = true;
    return true;
  });
  // Play changes the list, so it waits until the sweep is over. If `clip` was set to null, Play
  // does nothing and only one-shots remain.
  if (clipReplaced) Play();
}

SoundListener::SoundListener() { callOrder = kEngineOrder; }

void SoundListener::WhenEnabled() { Mixer::Current().listeners.push_back(*this); }

void SoundListener::WhenDisabled() { Remove(Mixer::Current().listeners, *this); }

namespace audio {
namespace {

bool Open(SoundDevice::Output output) {
  std::unique_ptr<SoundDevice>& device = Mixer::Current().device;
  // The old device must go before the new one opens: its destructor clears the current context,
  // which would otherwise be the new one's.
  device.reset();
  device = SoundDevice::Open(output);
  return device != nullptr;
}

}  // namespace

void PlayAt(const Asset<SoundClip>& clip, Vec3 position, float volume) {
  if (clip) Mixer::Current().PlayAt(clip, position, volume);
}

float Volume() { return Mixer::Current().volume; }
void SetVolume(float volume) { Mixer::Current().volume = Clamp01(volume); }
bool IsPaused() { return Mixer::Current().paused; }
void SetPaused(bool paused) { Mixer::Current().paused = paused; }
const std::vector<std::string>& PlayedClips() { return Mixer::Current().playedClips; }

bool OpenDevice() { return Open(SoundDevice::Output::Speakers); }
bool OpenLoopback() { return Open(SoundDevice::Output::Memory); }

void Render(std::span<float> samples) {
  // The samples stay zero without a device, or with one that plays to the speakers.
  std::ranges::fill(samples, 0.f);
  if (const auto& device = Mixer::Current().device) device->Render(samples);
}

}  // namespace audio

}  // namespace engine
