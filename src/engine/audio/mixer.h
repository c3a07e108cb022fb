#pragma once

#include <string>
#include <unordered_set>

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"

namespace engine {

// Keeps the time of everything that plays in this run and, when there is a device, gives its voices to the loudest.
// A sound without a voice goes on in silence, and is picked up where it has got to.
class Mixer {
 public:
  float volume = 1;
  bool paused = false;
  Refs<SoundListener> listeners;  // in the order of enabling
  std::vector<std::string> playedClips;
  std::unique_ptr<SoundDevice> device;

  Mixer();
  static Mixer& Current();

  Playback NewPlayback(const Asset<SoundClip>& clip, float volume = 1);
  // Advances the source until it falls silent.
  void Follow(SoundSource& source);
  void PlayAt(const Asset<SoundClip>& clip, Vec3 position, float volume);

 private:
  struct LooseSound {
    Playback playback;
    Vec3 position;
  };

  void Advance();
  void Mix();
  void Hear(const SoundSource& source);
  void Offer(HeardSound sound);
  HeardSound FromAfar(HeardSound sound, Vec3 position, float minDistance, float maxDistance) const;

  Refs<SoundSource> sources;
  std::vector<LooseSound> looseSounds;
  std::vector<HeardSound> heard;
  std::unordered_set<std::string> playedNames;
  Pose ears;
  uint64_t lastId = 0;
  RandomStream variation;  // its own, so that sound never changes the course of a run
};

}  // namespace engine
