#pragma once

#include <vector>

#include "engine/scene/world.h"

// Ears for tests: they need audio::OpenLoopback.
namespace engine {

// Runs frames for that long, and gives what was heard.
std::vector<float> Record(World& world, float seconds);
// The root of the mean square.
float Loudness(const std::vector<float>& samples);
// The amplitude at one frequency.
float StrengthAt(const std::vector<float>& samples, float hertz);
// The strongest frequency in the range, to within a hundredth.
float StrongestPitch(const std::vector<float>& samples, float lowest, float highest);

}  // namespace engine
