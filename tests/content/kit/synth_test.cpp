/*
 * Renders clips to plain samples and measures those, so nothing has to be played. The ready-made
 * sounds are checked for length, loudness, peak and a quiet end, while small tones built on the
 * spot test the pitch, the filter and the seam of a loop.
 */
#include "content/kit/synth.h"

#include <gtest/gtest.h>

#include "content/cars/car_sounds.h"
#include "tests/support/listening.h"

namespace content {
namespace {

// The projection picks the sample of greatest magnitude but returns it with its sign, hence the
// outer abs. The samples must not be empty.
float Peak(const std::vector<float>& samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(SynthTest, SoundsAreAudibleNeverClipAndEndInSilence) {
  using namespace sounds;
  for (const auto& clip : {Click(), Explosion(), Thud(), Clang(), Pickup(), Hiss(), Crash(), GlassBreak(), BlowOff()}) {
    const std::vector<float> samples = clip->render();
    EXPECT_EQ(Count(samples), RoundToInt(clip->length * kSampleRate)) << clip->name;
    EXPECT_GT(Loudness(samples), 0.02f) << clip->name;
    EXPECT_LE(Peak(samples), 1) << clip->name;
    EXPECT_LT(std::abs(samples.back()), 0.01f) << clip->name;
  }
}

TEST(SynthTest, EveryWaveHasItsPitchAndTheFilterTakesOffWhatLiesAbove) {
  for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
    const Tone tone{.wave = wave, .pitch = Curve::Constant(200), .decay = 0, .lowPass = Curve::Constant(300)};
    const std::vector<float> samples = Synthesize({.name = "Tone", .length = 0.2f, .tones = {tone}})->render();
    EXPECT_NEAR(StrongestPitch(samples, 150, 650), 200, 3);
    // 1000 is the fifth harmonic of 200. In a bare square or saw wave it has a fifth of the
    // fundamental's amplitude, so the filter has to weaken it much further.
    EXPECT_LT(StrengthAt(samples, 1000), StrengthAt(samples, 200) / 30);
  }
}

TEST(SynthTest, ALoopHasNoSeamWhateverItsPitch) {
  // At 101.3 a second, 0.33 seconds hold about 33.4 cycles, so a plain rendering would break off
  // in mid-cycle.
  const Tone hum{.pitch = Curve::Constant(101.3f),
                 .lowPass = Curve::Constant(150),
                 .wobbleRate = 7.3f,
                 .vibrato = 0.1f,
                 .tremolo = 0.5f};
  const Tone rumble{.wave = Wave::Noise, .lowPass = Curve::Constant(100)};
  const std::vector<float> samples =
      Synthesize({.name = "Loop", .length = 0.33f, .tones = {hum, rumble}, .echo = 0.3f, .loops = true})->render();
  float largestStep = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  // The step from the last sample back to the first may be no larger than the largest step within
  // the clip.
  EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

}  // namespace
}  // namespace content
