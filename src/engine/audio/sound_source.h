#pragma once

#include <span>

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace engine {

// Plays a clip, and any number of one-shots, on real time. It keeps time with or without a sound device. Its fields
// may be changed while it plays. Disabling it stops everything.
class SoundSource : public Component {
 public:
  Asset<SoundClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loops = false;
  bool playsWhenEnabled = false;
  bool positional = true;
  float minDistance = 4;    // at full volume within this
  float maxDistance = 200;  // silent beyond this
  bool ignoresPause = false;

  explicit SoundSource(Asset<SoundClip> clip = nullptr);

  // From the start. Without a clip, or while it is not running, nothing happens.
  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(const Asset<SoundClip>& clip, float volumeScale = 1);
  void Stop();
  // One-shots count.
  bool IsPlaying() const { return !playbacks.empty(); }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }

 private:
  friend class Mixer;

  void Begin(Playback playback);
  void Advance(float seconds);

  std::vector<Playback> playbacks;
  bool knownToMixer = false;
};

// The ears. The one that was enabled last hears.
class SoundListener : public Component {
 public:
  SoundListener();

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

namespace audio {

// Plays to its end whatever happens to the objects around it.
void PlayAt(const Asset<SoundClip>& clip, Vec3 position, float volume = 1);

float Volume();
void SetVolume(float volume);
bool IsPaused();
void SetPaused(bool paused);
// The names of the clips that have played in this run, each once.
const std::vector<std::string>& PlayedClips();

// Makes this run audible. False, and silence, when there is no device.
bool OpenDevice();
// Mixes into memory instead; Render then takes the next mono samples.
bool OpenLoopback();
void Render(std::span<float> samples);

}  // namespace audio

}  // namespace engine
