#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

inline constexpr int kSampleRate = 32000;

// A mono sound. Its samples are only made when it is first heard, so a silent run never pays for them.
struct SoundClip {
  std::string name;
  float length = 0;                            // seconds
  std::function<std::vector<float>()> render;  // -1..1 at kSampleRate
  float pitchVariation = 0;                    // each playing is up to this share higher or lower
};

}  // namespace engine
