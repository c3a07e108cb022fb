#pragma once

#include <cstdint>

#include "engine/audio/sound_clip.h"

namespace engine {

// One playing of a clip. It is only a clock: whether it is heard is decided anew on every frame.
struct Playback {
  uint64_t id = 0;
  Asset<SoundClip> clip;
  bool oneShot = true;
  float volume = 1;
  float pitch = 1;
  float delay = 0;    // real seconds until it begins
  float time = 0;     // seconds into the clip
  bool fresh = true;  // it began in this frame, whose time had already passed

  // False once it is over.
  bool Advance(float seconds, float speed, bool loops);
};

}  // namespace engine
