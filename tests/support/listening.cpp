/*
 * Runs the world while rendering its sound into a buffer, and measures loudness and pitch in such
 * buffers. Record alternates one frame with one frame's worth of samples, so sounds start and
 * change in step with the game.
 */
#include "tests/support/listening.h"

#include "engine/audio/sound_source.h"

namespace engine {

std::vector<float> Record(World& world, float seconds) {
  constexpr int kFramesASecond = 50, kSamplesAFrame = kSampleRate / kFramesASecond;
  // The length is rounded to whole frames, so the last slice always fits the buffer.
  std::vector<float> samples(RoundToInt(seconds * kFramesASecond) * kSamplesAFrame);
  for (size_t first = 0; first < samples.size(); first += kSamplesAFrame) {
    world.RunFrame(1.0 / kFramesASecond);
    audio::Render(std::span(samples).subspan(first, kSamplesAFrame));
  }
  return samples;
}

float Loudness(const std::vector<float>& samples) {
  float sum = 0;
  for (const float sample : samples) sum += sample * sample;
  return std::sqrt(Ratio(sum, Count(samples)));
}

// Goertzel's recurrence.
float StrengthAt(const std::vector<float>& samples, float hertz) {
  const double coefficient = 2 * std::cos(2.0 * kPi * hertz / kSampleRate);
  double last = 0, beforeLast = 0;
  for (const float sample : samples) {
    const double next = sample + coefficient * last - beforeLast;
    beforeLast = last;
    last = next;
  }
  const double power = last * last + beforeLast * beforeLast - coefficient * last * beforeLast;
  // A sine of amplitude A over N samples gives a magnitude of about A * N / 2, hence the factor 2
  // / N. Rounding can push the power just below zero, where the root would not be a number.
  return Ratio(2 * static_cast<float>(std::sqrt(std::max(power, 0.0))), Count(samples));
}

float StrongestPitch(const std::vector<float>& samples, float lowest, float highest) {
  float strongest = lowest, most = 0;
  // Steps grow by a hundredth: 100, 101, 102.01. The lowest pitch must be above zero, or the steps
  // would never grow.
  for (float hertz = lowest; hertz <= highest; hertz *= 1.01f) {
    const float strength = StrengthAt(samples, hertz);
    if (strength <= most) continue;
    most = strength;
    strongest = hertz;
  }
  return strongest;
}

}  // namespace engine
