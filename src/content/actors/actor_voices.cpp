/*
 * Synthesizes the sounds of actors from short lists of tones, with no recordings. A kind's call,
 * cry and strikes all pass through one vowel-like tone, shaped by its timbre and pitch, so they
 * sound like the same creature. The remaining sounds belong to no single kind: each is made at the
 * first request and kept, so later callers share one clip. Points on the curves run from 0 to 1
 * over the length of a tone.
 */
#include "content/actors/actor_voices.h"

#include "content/kit/synth.h"

namespace content::actors {
namespace {

// What sets one timbre apart from another. Vibrato sways the pitch and tremolo the volume, both at
// the wobble rate.
struct Throat {
  Wave wave;
  float openness;  // the filter, in multiples of the pitch
  float wobbleRate, vibrato, tremolo;
};

// In the order of Timbre.
constexpr Throat kThroats[] = {
    {Wave::Saw, 7, 31, 0.05f, 0.6f}, {Wave::Triangle, 9, 14, 0.09f, 0.1f}, {Wave::Saw, 6, 7, 0.03f, 0.25f},
    {Wave::Saw, 5.5f, 5, 0.015f, 0}, {Wave::Square, 8, 42, 0.14f, 0.8f},
};

// A vowel that opens and closes, whose pitch passes through three multiples of the voice's.
Tone Utterance(Voice voice, Vec3 melody, float volume = 1) {
  // The timbre's number is the index, so Squeak, at 1, gets the triangle wave. A new timbre needs
  // its row in the same place, or this reads past the end of the table.
  const Throat& throat = kThroats[static_cast<int>(voice.timbre)];
  // A voice of 120 Hz with the call's melody of 0.85, 1.2 and 1.05 goes through 102, 144 and 126
  // Hz.
  const Vec3 pitch = melody * voice.pitch;
  // The filter scales with the pitch, so a high voice keeps the same vowel as a low one. For a
  // growl at 120 Hz this is 840 Hz: the filter starts at 420, opens to 1008 and closes to 336.
  const float open = voice.pitch * throat.openness;
  return {.wave = throat.wave,
          .pitch = {{0, pitch.x}, {0.3f, pitch.y}, {1, pitch.z}},
          .volume = volume,
          .attack = 0.03f,
          .decay = 2.2f,
          .lowPass = {{0, open * 0.5f}, {0.3f, open * 1.2f}, {1, open * 0.4f}},
          .resonance = 0.65f,
          .wobbleRate = throat.wobbleRate,
          .vibrato = throat.vibrato,
          .tremolo = throat.tremolo};
}

// A swish, the thump of the blow and a grunt.
Asset<SoundClip> Strike(std::string name, Voice voice, float lift) {
  // Seconds until the blow lands. The thump, the smack of noise and the ring all start here, while
  // the swish, 0.14 s long, is still dying away.
  constexpr float kImpact = 0.1f;
  // Only a Clank rings like metal. For the others the tone stays in the list at zero volume, so
  // one list serves every timbre.
  const float ring = voice.timbre == Timbre::Clank ? 0.5f : 0;
  return Synthesize({.name = std::move(name),
                     .length = 0.36f,
                     .tones = {{.wave = Wave::Noise,
                                .volume = 0.6f,
                                .length = 0.14f,
                                .attack = 0.07f,
                                .decay = 2,
                                .lowPass = {{0, 700}, {1, 3400}}},
                               {.pitch = {{0, 210 * lift}, {0.3f, 90}, {1, 55}}, .start = kImpact, .decay = 7},
                               {.wave = Wave::Noise,
                                .start = kImpact,
                                .length = 0.07f,
                                .attack = 0.001f,
                                .lowPass = {{0, 3200}, {1, 500}}},
                               {.pitch = Curve::Constant(830 * lift), .volume = ring, .start = kImpact},
                               Utterance(voice, Vec3{1.1f, 1.3f, 0.9f} * lift, 0.4f)},
                     .loudness = 0.6f,
                     .drive = 0.4f,
                     .pitchVariation = 0.1f});
}

}  // namespace

// The call rises and settles near the voice's own pitch. The cry starts higher and falls to half
// of it: at 120 Hz, from 156 through 180 down to 60.
VoiceClips SynthesizeVoice(const std::string& kindName, Voice voice) {
  VoiceClips clips{.call = Synthesize({.name = kindName + " Call",
                                       .length = 0.5f,
                                       .tones = {Utterance(voice, {0.85f, 1.2f, 1.05f})},
                                       .loudness = 0.5f}),
                   .cry = Synthesize({.name = kindName + " Cry",
                                      .length = 0.85f,
                                      .tones = {Utterance(voice, {1.3f, 1.5f, 0.5f})},
                                      .loudness = 0.6f,
                                      .echo = 0.2f,
                                      .pitchVariation = 0.1f})};
  // A low, a plain and a high strike. The lift raises the start of the thump, the ring and the
  // grunt, but not the swish or the end of the thump: at 1.2 the thump falls from 252 Hz to the
  // same 55.
  for (const float lift : {0.85f, 1.f, 1.2f}) clips.strikes.push_back(Strike(kindName + " Strike", voice, lift));
  return clips;
}

// A loop has to end where it began. In 2 s the tones make 96 and 144 whole cycles and their
// wobbles 4 and 2, so no click marks the seam. Keep these products whole when changing a pitch, a
// rate or the length.
Asset<SoundClip> GiantDrone() {
  static const auto clip =
      Synthesize({.name = "Giant Drone",
                  .length = 2,
                  .tones = {{.wave = Wave::Saw,
                             .pitch = Curve::Constant(48),
                             .lowPass = Curve::Constant(220),
                             .wobbleRate = 2,
                             .tremolo = 0.7f},
                            {.pitch = Curve::Constant(72), .volume = 0.5f, .wobbleRate = 1, .tremolo = 0.5f}},
                  .loudness = 0.5f,
                  .loops = true});
  return clip;
}

// One second holds 140 cycles and 22 wobbles, both whole, so the loop closes without a click. The
// pitch variation keeps several fliers from droning in unison.
Asset<SoundClip> FlierBuzz() {
  static const auto clip = Synthesize({.name = "Flier Buzz",
                                       .length = 1,
                                       .tones = {{.wave = Wave::Saw,
                                                  .pitch = Curve::Constant(140),
                                                  .lowPass = Curve::Constant(1100),
                                                  .wobbleRate = 22,
                                                  .vibrato = 0.03f,
                                                  .tremolo = 0.5f}},
                                       .loudness = 0.18f,
                                       .loops = true,
                                       .pitchVariation = 0.15f});
  return clip;
}

// Its tone closes after 220 cycles and 12 wobbles. The hiss on top has no pitch to match, but its
// 30 beats a second come out whole too.
Asset<SoundClip> LaserHum() {
  static const auto clip = Synthesize(
      {.name = "Laser Hum",
       .length = 1,
       .tones = {{.wave = Wave::Saw,
                  .pitch = Curve::Constant(220),
                  .lowPass = Curve::Constant(1800),
                  .resonance = 0.6f,
                  .wobbleRate = 12,
                  .vibrato = 0.04f},
                 {.wave = Wave::Noise, .volume = 0.25f, .highPass = 3000, .wobbleRate = 30, .tremolo = 0.8f}},
       .loudness = 0.35f,
       .loops = true});
  return clip;
}

// The pitch leaps from 140 to 620 Hz in the first fifth, which is 0.07 s, and then sinks to 260.
// The puff of noise covers only the first 0.12 s.
Asset<SoundClip> BulletLaunch() {
  static const auto clip =
      Synthesize({.name = "Bullet Launch",
                  .length = 0.35f,
                  .tones = {{.wave = Wave::Triangle, .pitch = {{0, 140}, {0.2f, 620}, {1, 260}}},
                            {.wave = Wave::Noise, .volume = 0.7f, .length = 0.12f, .lowPass = {{0, 2600}, {1, 400}}}},
                  .loudness = 0.6f});
  return clip;
}

// Pitch and filter fall together over the whole clip, so the burst starts bright and ends as a
// dull thud.
Asset<SoundClip> BulletBurst() {
  static const auto clip =
      Synthesize({.name = "Bullet Burst",
                  .length = 0.28f,
                  .tones = {{.pitch = {{0, 320}, {1, 60}}},
                            {.wave = Wave::Noise, .volume = 1.2f, .lowPass = {{0, 5000}, {1, 300}}}},
                  .drive = 0.5f});
  return clip;
}

}  // namespace content::actors
