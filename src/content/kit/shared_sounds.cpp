/*
 * Describes seven short sounds as recipes of layered tones and hands them to Synthesize, which
 * wraps each in a clip. Every function keeps its clip in a local static, so the recipe is built on
 * the first call and later calls return the same asset. Tone volumes are relative, since rendering
 * scales the finished mix to the recipe's loudness. Curve times run over 0..1 of a tone's own
 * length, not over seconds.
 */
#include "content/kit/synth.h"
#include "engine/core/random.h"

namespace content::sounds {

Asset<SoundClip> Click() {
  static const auto clip = Synthesize(
      {.name = "Click",
       .length = 0.06f,
       .tones = {{.pitch = {{0, 1250}, {1, 780}}, .attack = 0.001f, .decay = 6},
                 {.wave = Wave::Noise, .volume = 0.3f, .length = 0.012f, .attack = 0.0005f, .highPass = 2500}},
       .loudness = 0.4f,
       .pitchVariation = 0.03f});
  return clip;
}

Asset<SoundClip> Explosion() {
  // A crack of 0.12 s, then a body of noise whose filter closes to 600 Hz at 0.15 of 2.2 s, that
  // is after 0.33 s, a sine that sinks to 28 Hz, and from 0.25 s on a crackle. The tremolo of 0.9
  // swings the crackle between 0.1 and 1 of its volume.
  static const auto clip = Synthesize(
      {.name = "Explosion",
       .length = 2.2f,
       .tones =
           {{.wave = Wave::Noise, .volume = 0.7f, .length = 0.12f, .attack = 0.001f, .lowPass = {{0, 9000}, {1, 1500}}},
            {.wave = Wave::Noise, .volume = 2.2f, .decay = 4.5f, .lowPass = {{0, 2200}, {0.15f, 600}, {1, 90}}},
            {.pitch = {{0, 110}, {0.2f, 48}, {1, 28}}, .volume = 0.9f, .length = 1.1f},
            {.wave = Wave::Noise,
             .volume = 0.12f,
             .start = 0.25f,
             .attack = 0.15f,
             .decay = 4,
             .lowPass = {{0, 3800}, {1, 1200}},
             .highPass = 900,
             .wobbleRate = 17,
             .tremolo = 0.9f}},
       .loudness = 0.95f,
       .drive = 0.8f,
       .echo = 0.45f,
       .pitchVariation = 0.12f});
  return clip;
}

Asset<SoundClip> Thud() {
  static const auto clip = Synthesize(
      {.name = "Thud",
       .length = 0.24f,
       .tones =
           {{.pitch = {{0, 170}, {0.3f, 80}, {1, 52}}},
            {.wave = Wave::Noise, .volume = 1.1f, .length = 0.1f, .attack = 0.001f, .lowPass = {{0, 1500}, {1, 250}}}},
       .drive = 0.4f,
       .pitchVariation = 0.14f});
  return clip;
}

// A struck plate: partials that are no multiples of each other, of which the high ones die first.
Asset<SoundClip> Clang() {
  // The first partial keeps the default decay of 5, the gentlest here, so it rings longest.
  // Halfway through it is down to about 0.08, while the one at 2711 Hz is at about 0.002.
  static const auto clip = Synthesize(
      {.name = "Clang",
       .length = 0.7f,
       .tones = {{.pitch = Curve::Constant(392), .attack = 0.001f},
                 {.pitch = Curve::Constant(917), .volume = 0.8f, .attack = 0.001f, .decay = 6},
                 {.pitch = Curve::Constant(1583), .volume = 0.55f, .attack = 0.001f, .decay = 8},
                 {.pitch = Curve::Constant(2711), .volume = 0.35f, .attack = 0.001f, .decay = 12},
                 {.wave = Wave::Noise, .volume = 1.2f, .length = 0.04f, .attack = 0.0005f, .highPass = 1200}},
       .loudness = 0.6f,
       .echo = 0.2f,
       .pitchVariation = 0.12f});
  return clip;
}

Asset<SoundClip> Pickup() {
  static const auto clip = Synthesize(
      {.name = "Pickup",
       .length = 0.45f,
       .tones = {{.wave = Wave::Triangle, .pitch = Curve::Constant(659), .length = 0.14f, .decay = 3},
                 {.wave = Wave::Triangle, .pitch = Curve::Constant(880), .start = 0.06f, .length = 0.16f, .decay = 3},
                 {.wave = Wave::Triangle, .pitch = Curve::Constant(1319), .start = 0.12f, .decay = 4.5f}},
       .loudness = 0.5f,
       .echo = 0.25f,
       .pitchVariation = 0.01f});
  return clip;
}

Asset<SoundClip> FireLoop() {
  static const auto clip = [] {
    constexpr int kCrackles = 46;
    SoundRecipe fire{
        .name = "FireLoop",
        .length = 3,
        .tones =
            {{.wave = Wave::Noise, .volume = 2, .lowPass = Curve::Constant(240), .wobbleRate = 2.3f, .tremolo = 0.4f},
             {.wave = Wave::Noise,
              .volume = 0.3f,
              .lowPass = Curve::Constant(1400),
              .highPass = 400,
              .wobbleRate = 7,
              .tremolo = 0.5f}},
        .loudness = 0.55f,
        .loops = true,
        .pitchVariation = 0.1f};
    // A fixed seed gives the same crackles on each run. The fields are drawn in the order they are
    // written, so moving one changes the sound.
    RandomStream random(kCrackles);
    for (int i = 0; i < kCrackles; ++i) {
      // In a loop these short tones get edges of 4 ms instead of their attack and decay, so a
      // crackle of 4 ms peaks at about a quarter of its volume. One that starts too near the end
      // is cut there.
      fire.tones.push_back({.wave = Wave::Noise,
                            .volume = random.Range(0.2f, 1.3f),
                            .start = random.Range(0, fire.length),
                            .length = random.Range(0.004f, 0.012f),
                            .lowPass = Curve::Constant(random.Range(1800, 6000)),
                            .highPass = 900,
                            .resonance = 0.5f});
    }
    return Synthesize(std::move(fire));
  }();
  return clip;
}

Asset<SoundClip> Hiss() {
  // The low pass sinks towards a fixed high pass, so the band of noise narrows from above as it
  // fades.
  static const auto clip = Synthesize({.name = "Hiss",
                                       .length = 0.9f,
                                       .tones = {{.wave = Wave::Noise,
                                                  .attack = 0.03f,
                                                  .decay = 3,
                                                  .lowPass = {{0, 9500}, {1, 4500}},
                                                  .highPass = 2600,
                                                  .resonance = 0.2f}},
                                       .loudness = 0.45f,
                                       .pitchVariation = 0.08f});
  return clip;
}

}  // namespace content::sounds
