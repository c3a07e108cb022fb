/*
 * Renders recipes into samples. Synthesize only stores the recipe in a function inside the clip;
 * when that function is called, Render adds the tones one by one to a single mix, each played by a
 * Voice, then applies drive, echo and the final level in that order. A loop is treated differently
 * so that its end meets its start: a tone that fills it is tuned to whole cycles and left unfaded,
 * and echoes wrap round to the beginning.
 */
#include "content/kit/synth.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace content {
namespace {

using Samples = std::vector<float>;

constexpr float kTurn = 2 * kPi;
constexpr float kSampleTime = 1.f / kSampleRate;
// Kept below half the sample rate, where the tangent in LowPass grows without bound.
constexpr float kHighestCutOff = 0.45f * kSampleRate;
constexpr float kEdgeTime = 0.004f;  // seconds; a sound that starts or stops faster clicks

// At least one sample, so a mix is never empty and its size can serve as a divisor.
int SampleCount(float seconds) { return std::max(1, RoundToInt(seconds * kSampleRate)); }

// Rounds off a jump in a wave, whose sharp corner would fold back as a whistle.
float Softening(float phase, float step) {
  // The saw, which subtracts this, would jump from 1 to -1 at the wrap. With 1 here just before it
  // and -1 just after, both sides meet at 0.
  if (phase < step) return -Square(phase / step - 1);
  if (phase > 1 - step) return Square((phase - 1) / step + 1);
  return 0;
}

float Oscillate(Wave wave, float phase, float step, RandomStream& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTurn * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(Wrap(phase + 0.25f, 1) - 0.5f);
    case Wave::Square:
      return (phase < 0.5f ? 1.f : -1.f) + Softening(phase, step) - Softening(Wrap(phase + 0.5f, 1), step);
    case Wave::Saw:
      return 2 * phase - 1 - Softening(phase, step);
    case Wave::Noise:
      break;
  }
  return noise.Range(-1, 1);
}

// A two-pole state-variable filter, which stays stable however fast its cut-off moves.
class LowPass {
 public:
  // Call once per sample and in order, as each result builds on the two states. Resonance 0 gives
  // a damping of about 1.41, without a peak at the cut-off; 1 gives 0.1, a sharp one.
  float Filter(float input, float cutOff, float resonance) {
    const float gain = std::tan(kPi * Clamp(cutOff, 1.f, kHighestCutOff) * kSampleTime);
    const float damping = Lerp(std::sqrt(2.f), 0.1f, resonance);
    const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
    const float low = lowState + gain * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return low;
  }

 private:
  float bandState = 0, lowState = 0;
};

// Plays one tone, again and again without a seam if it is steady.
class Voice {
 public:
  Voice(const Tone& tone, int count, bool steady, uint64_t seed)
      : tone(tone), count(count), seed(seed), wobbleRate(tone.wobbleRate) {
    if (steady) FitWholeCycles();
  }

  Samples Play() {
    // Each round repeats the same noise, while the filters keep their state from the round before.
    RandomStream noise(seed);
    Samples samples(count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
      const float step = tone.wave == Wave::Noise ? 0 : Pitch(i) * tuning * kSampleTime;
      float sample = Oscillate(tone.wave, static_cast<float>(phase), step, noise);
      phase += step;
      phase -= std::floor(phase);
      if (!tone.lowPass.IsEmpty()) sample = lowPass.Filter(sample, tone.lowPass.Evaluate(Along(i)), tone.resonance);
      if (tone.highPass > 0) sample -= rumble.Filter(sample, tone.highPass, 0);
      samples[i] = sample * tone.volume * (1 - tone.tremolo * (1 - Wobble(i)) / 2);
    }
    return samples;
  }

 private:
  float Along(int sample) const { return static_cast<float>(sample) / count; }
  float Wobble(int sample) const { return wobbleRate > 0 ? std::sin(kTurn * wobbleRate * sample * kSampleTime) : 1; }
  float Pitch(int sample) const { return tone.pitch.Evaluate(Along(sample)) * (1 + tone.vibrato * Wobble(sample)); }

  // Bends the rates so that a whole number of cycles fits the loop: a wobble of 2.3 Hz over 3 s
  // makes 6.9 cycles, so it becomes 7, or 2.33 Hz. The wobble comes first because vibrato makes
  // the pitch depend on it.
  void FitWholeCycles() {
    const float length = count * kSampleTime;
    if (wobbleRate > 0) wobbleRate = std::max(1.f, std::round(wobbleRate * length)) / length;
    if (tone.wave == Wave::Noise) return;
    double cycles = 0;
    for (int i = 0; i < count; ++i) cycles += Pitch(i) * kSampleTime;
    if (cycles > 0) tuning = static_cast<float>(std::max(1.0, std::round(cycles)) / cycles);
  }

  const Tone& tone;
  int count;
  uint64_t seed;
  float wobbleRate;
  float tuning = 1;
  LowPass lowPass, rumble;
};

void Shape(Samples& samples, float attack, float decay) {
  const float length = Count(samples) * kSampleTime;
  for (int i = 0; i < Count(samples); ++i) {
    const float time = i * kSampleTime;
    // Runs from 0 where the attack ends to 1 at the end of the sound. At 0.5, a decay of 5 leaves
    // about 0.08 of the volume.
    const float dying = InverseLerp(std::min(attack, length), length, time);
    // The straight fall brings even a gentle decay all the way down.
    const float fall = decay > 0 ? std::exp(-decay * dying) * (1 - Square(Square(dying))) : 1;
    samples[i] *= Clamp01(Progress(time, attack)) * fall * Clamp01((length - time) / kEdgeTime);
  }
}

void AddTone(Samples& mix, const Tone& tone, bool loops, uint64_t seed) {
  const int first = Clamp(RoundToInt(tone.start * kSampleRate), 0, Count(mix));
  const int room = Count(mix) - first;
  const int count = tone.length > 0 ? std::min(SampleCount(tone.length), room) : room;
  if (count == 0) return;
  const bool steady = loops && count == Count(mix);
  Voice voice(tone, count, steady, seed);
  // A first round leaves the filters as they will be at the seam.
  if (steady) voice.Play();
  Samples samples = voice.Play();
  if (!steady) Shape(samples, loops ? kEdgeTime : tone.attack, loops ? 0 : tone.decay);
  for (int i = 0; i < count; ++i) mix[first + i] += samples[i];
}

void Normalize(Samples& samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : samples) sample *= Ratio(peak, loudest);
}

void Overdrive(Samples& samples, float drive) {
  // A drive of 0.8 lifts the peak to 2.6, which tanh presses to 0.99, while 0.26 stays at about
  // 0.25, so quiet parts gain on loud ones.
  Normalize(samples, 1 + 2 * drive);
  for (float& sample : samples) sample = std::tanh(sample);
}

void AddEcho(Samples& samples, float echo, bool loops) {
  struct Reflection {
    float delay, gain;
  };
  constexpr Reflection kRoom[] = {{0.023f, 0.5f},  {0.041f, -0.42f}, {0.067f, 0.34f}, {0.101f, -0.26f},
                                  {0.149f, 0.18f}, {0.211f, -0.11f}, {0.283f, 0.06f}};
  // Reflections are taken from an untouched copy, or each would echo the ones before it.
  const Samples dry = samples;
  for (const auto [delay, gain] : kRoom) {
    const int offset = SampleCount(delay);
    for (int i = 0; i < Count(dry) && (loops || i + offset < Count(dry)); ++i) {
      samples[(i + offset) % Count(dry)] += dry[i] * gain * echo;
    }
  }
  // Echoes are cut off where the mix ends, so its last 4 ms are faded again.
  if (!loops) Shape(samples, 0, 0);
}

Samples Render(const SoundRecipe& recipe) {
  Samples mix(SampleCount(recipe.length));
  // The seed comes from the name, so a sound renders alike each time and renaming it changes its
  // noise. Counting up gives each tone a seed of its own.
  uint64_t seed = std::accumulate(recipe.name.begin(), recipe.name.end(), uint64_t{0});
  for (const Tone& tone : recipe.tones) AddTone(mix, tone, recipe.loops, seed++);
  if (recipe.drive > 0) Overdrive(mix, recipe.drive);
  if (recipe.echo > 0) AddEcho(mix, recipe.echo, recipe.loops);
  // Comes last because drive and echo both change the peak.
  Normalize(mix, Clamp01(recipe.loudness));
  return mix;
}

}  // namespace

Asset<SoundClip> Synthesize(SoundRecipe recipe) {
  return MakeAsset(SoundClip{recipe.name, recipe.length, [recipe] { return Render(recipe); }, recipe.pitchVariation});
}

SoundSource& AddSound(SceneObject& object, Asset<SoundClip> clip) { return object.Add<SoundSource>(std::move(clip)); }

SoundSource& AddLoop(SceneObject& object, Asset<SoundClip> clip, float volume) {
  return object.AddConfigured<SoundSource>([&](SoundSource& source) {
    // Moves the clip out, so this callback can serve one source only.
    source.clip = std::move(clip);
    source.volume = volume;
    source.loops = true;
    source.playsWhenEnabled = true;
  });
}

}  // namespace content
