/*
 * Builds the tools' sounds in code, each from two or three layered tones of noise or pitched
 * waves, or from a single one. A function synthesizes its clip on the first call, keeps it in a
 * function-local static and gives the same handle from then on, so callers share one clip and the
 * calls may come in any order. Clips that set `loops` repeat; the others play once.
 */
#include "content/sandbox/tool_sounds.h"

namespace content::sounds {

// The pitch falls fastest at the front: 980 of its 1160 in the first 0.4 of the curve, from 1500
// to 520. The high-passed noise lies above that sweep and dies away quickly.
Asset<SoundClip> Zap() {
  static const auto clip = Synthesize(
      {.name = "Spawner Zap",
       .length = 0.25f,
       .tones =
           {{.wave = Wave::Triangle, .pitch = {{0, 1500}, {0.4f, 520}, {1, 340}}, .wobbleRate = 45, .vibrato = 0.08f},
            {.wave = Wave::Noise, .volume = 0.2f, .decay = 12, .highPass = 2500}},
       .loudness = 0.35f});
  return clip;
}

// A quick upward blip with two quiet chimes. The blip lasts 0.12 s, so the chime at 0.07 s
// overlaps its end and the one at 0.13 s follows it. The chimes stand at 2 to 3 (1320 and 1980), a
// perfect fifth, so change them together.
Asset<SoundClip> Pop() {
  static const auto clip =
      Synthesize({.name = "Spawn Pop",
                  .length = 0.4f,
                  .tones = {{.pitch = {{0, 160}, {0.5f, 620}, {1, 700}}, .length = 0.12f, .decay = 3},
                            {.pitch = Curve::Constant(1320), .volume = 0.25f, .start = 0.07f},
                            {.pitch = Curve::Constant(1980), .volume = 0.15f, .start = 0.13f}},
                  .echo = 0.2f,
                  .pitchVariation = 0.1f});
  return clip;
}

// Keep the pitches and the wobble rate whole while the length is 1: 82, 330 and 7 cycles then fit
// one pass exactly. A pitch of 82.5 would end half a cycle off and click where the loop joins.
Asset<SoundClip> BeamHum() {
  static const auto clip = Synthesize(
      {.name = "Gravity Beam",
       .length = 1,
       .tones = {{.wave = Wave::Saw, .pitch = Curve::Constant(82), .lowPass = Curve::Constant(420), .resonance = 0.5f},
                 {.pitch = Curve::Constant(330), .volume = 0.35f, .wobbleRate = 7, .vibrato = 0.03f, .tremolo = 0.6f}},
       .loudness = 0.3f,
       .loops = true});
  return clip;
}

// The noise is the squirt itself, and its low-pass closes from 7000 to 1800 as it goes. The short
// falling tone only marks the start, as it is over after 0.06 s of the 0.18.
Asset<SoundClip> Squirt() {
  static const auto clip = Synthesize(
      {.name = "Syringe Shot",
       .length = 0.18f,
       .tones =
           {{.wave = Wave::Noise, .decay = 7, .lowPass = {{0, 7000}, {1, 1800}}, .highPass = 1200, .resonance = 0.5f},
            {.pitch = {{0, 900}, {1, 260}}, .volume = 0.5f, .length = 0.06f}},
       .loudness = 0.4f});
  return clip;
}

// Three rising blips in a row, each starting higher than the last. The first two last 0.1 s and
// the next starts just as they end; the third has no length of its own and the remaining 0.16 s of
// the clip to ring in.
Asset<SoundClip> Bubbles() {
  static const auto clip =
      Synthesize({.name = "Injection",
                  .length = 0.36f,
                  .tones = {{.pitch = {{0, 320}, {1, 640}}, .length = 0.1f, .decay = 3},
                            {.pitch = {{0, 430}, {1, 860}}, .start = 0.1f, .length = 0.1f, .decay = 3},
                            {.pitch = {{0, 570}, {1, 1200}}, .start = 0.2f, .decay = 4}},
                  .pitchVariation = 0.1f});
  return clip;
}

// A low rumble that flutters, with a thin band of hiss between 700 and 2600 over it. Over 2 s the
// wobble rate of 11 makes 22 whole turns, so the flutter is in step again where the loop joins.
Asset<SoundClip> FlameRoar() {
  static const auto clip =
      Synthesize({.name = "Flame Thrower",
                  .length = 2,
                  .tones = {{.wave = Wave::Noise,
                             .lowPass = Curve::Constant(380),
                             .resonance = 0.3f,
                             .wobbleRate = 11,
                             .tremolo = 0.3f},
                            {.wave = Wave::Noise, .volume = 0.18f, .lowPass = Curve::Constant(2600), .highPass = 700}},
                  .loudness = 0.55f,
                  .drive = 1,
                  .loops = true});
  return clip;
}

// Two bands of noise, a hiss above 1600 and a gurgle below 800, wobble at different rates so that
// the stream does not pulse as one. Both rates are whole numbers, which fits the 2 s loop.
Asset<SoundClip> WaterRush() {
  static const auto clip = Synthesize({.name = "Water Gun",
                                       .length = 2,
                                       .tones = {{.wave = Wave::Noise,
                                                  .lowPass = Curve::Constant(6000),
                                                  .highPass = 1600,
                                                  .wobbleRate = 17,
                                                  .tremolo = 0.25f},
                                                 {.wave = Wave::Noise,
                                                  .volume = 0.6f,
                                                  .lowPass = Curve::Constant(800),
                                                  .resonance = 0.7f,
                                                  .wobbleRate = 6,
                                                  .tremolo = 0.7f}},
                                       .loudness = 0.35f,
                                       .loops = true});
  return clip;
}

// The thud comes 0.08 s after the rubble noise and ends at 0.43 s, which leaves the rest of the
// clip to the noise and the echo.
Asset<SoundClip> Collapse() {
  static const auto clip = Synthesize(
      {.name = "Collapse",
       .length = 0.9f,
       .tones = {{.wave = Wave::Noise, .decay = 4, .lowPass = {{0, 2200}, {1, 250}}, .wobbleRate = 19, .tremolo = 0.7f},
                 {.pitch = {{0, 110}, {1, 45}}, .start = 0.08f, .length = 0.35f}},
       .echo = 0.25f});
  return clip;
}

// The filter opens from 400 to 5000 and closes again, which makes the swish; the rising tone joins
// at 0.3 s, half-way through the clip.
Asset<SoundClip> Sweep() {
  static const auto clip = Synthesize({.name = "Erase",
                                       .length = 0.6f,
                                       .tones = {{.wave = Wave::Noise,
                                                  .attack = 0.2f,
                                                  .decay = 3,
                                                  .lowPass = {{0, 400}, {0.5f, 5000}, {1, 900}},
                                                  .resonance = 0.6f},
                                                 {.pitch = {{0, 900}, {1, 1800}}, .volume = 0.2f, .start = 0.3f}},
                                       .loudness = 0.5f});
  return clip;
}

// Pitch and filter sink together, so the sound grows duller as it gets deeper.
Asset<SoundClip> SlowDown() {
  static const auto clip = Synthesize({.name = "Slow Motion",
                                       .length = 1.2f,
                                       .tones = {{.wave = Wave::Saw,
                                                  .pitch = {{0, 420}, {0.4f, 110}, {1, 45}},
                                                  .decay = 2.5f,
                                                  .lowPass = {{0, 2000}, {1, 160}}}},
                                       .loudness = 0.5f,
                                       .echo = 0.4f});
  return clip;
}

}  // namespace content::sounds
