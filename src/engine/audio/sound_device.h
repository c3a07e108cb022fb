#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/core/math.h"

namespace engine {

// A playback as it reaches the listener's ears in this frame.
struct HeardSound {
  const Playback* playback;
  float gain;
  float pitch;
  bool loops;
  Vec3 direction;  // in the listener's frame; zero for a flat sound
};

// The loudspeakers, or a mix in memory: a fixed number of OpenAL voices. It is told on every frame what is to be
// heard, and starts, steers and stops its voices to match.
class SoundDevice {
 public:
  enum class Output { Speakers, Memory };

  static constexpr int kVoiceCount = 48;

  // Null when there is no such device.
  static std::unique_ptr<SoundDevice> Open(Output output);
  ~SoundDevice();

  // At most kVoiceCount.
  void Play(std::span<const HeardSound> sounds);
  // The next mono samples of a mix in memory.
  void Render(std::span<float> samples);

 private:
  struct Connection;
  struct Voice {
    unsigned source = 0;
    uint64_t playback = 0;  // none
  };

  explicit SoundDevice(std::unique_ptr<Connection> connection);
  Voice* VoiceOf(uint64_t playback);
  void Begin(Voice& voice, const HeardSound& sound);
  unsigned BufferOf(const Asset<SoundClip>& clip);

  std::unique_ptr<Connection> connection;
  std::vector<Voice> voices;
  std::unordered_map<Asset<SoundClip>, unsigned> buffers;
};

}  // namespace engine
