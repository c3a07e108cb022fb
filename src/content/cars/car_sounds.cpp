/*
 * Describes the vehicle sounds as layers of tones and noise and has them synthesized. Steady
 * sounds go through Loop, which gives them a common length and slight pitch variation, while
 * single events fill in a recipe of their own. The functions without parameters hold their result
 * in a local static, so the work is done at the first call and later calls share the clip.
 * EngineLoop depends on its arguments and synthesizes at each call, which leaves it to the caller
 * to keep the clip.
 */
#include "content/cars/car_sounds.h"

#include "engine/core/random.h"

namespace content::sounds {
namespace {

Curve Hz(float frequency) { return Curve::Constant(frequency); }

// A band of noise between two frequencies: the upper one becomes the low-pass and the lower one
// the high-pass, so `from` should be below `to`. With a flutter of 0 the volume holds steady.
Tone Rush(float from, float to, float volume = 1, float flutterRate = 0, float flutter = 0) {
  return {.wave = Wave::Noise,
          .volume = volume,
          .lowPass = Hz(to),
          .highPass = from,
          .wobbleRate = flutterRate,
          .tremolo = flutter};
}

// The drive is 0 unless given, so a loop stays undistorted by default.
Asset<SoundClip> Loop(std::string name, float loudness, std::vector<Tone> tones, float drive = 0) {
  return Synthesize({.name = std::move(name),
                     .length = 1.5f,
                     .tones = std::move(tones),
                     .loudness = loudness,
                     .drive = drive,
                     .loops = true,
                     .pitchVariation = 0.02f});
}

}  // namespace

// The layers are tuned as ratios of the firing rate, so one number moves the whole engine up or
// down. A rate of 72 puts the saw at 72 Hz, the square at 36 and the triangle at 108.
Asset<SoundClip> EngineLoop(std::string name, EngineVoice voice) {
  const float rate = voice.firingRate;
  // Growl raises the half-rate square, the tremolo, the noise and the drive together. At 1 the
  // noise has a volume of 0.7; at 0 the square is silent, the drive is off, and the noise falls to
  // 0.2 and the triangle to 0.1.
  return Loop(std::move(name), 0.55f,
              {{.wave = Wave::Saw,
                .pitch = Hz(rate),
                .lowPass = Hz(voice.brightness),
                .resonance = 0.3f,
                .wobbleRate = rate / 4,
                .tremolo = voice.growl * 0.5f},
               {.wave = Wave::Square,
                .pitch = Hz(rate / 2),
                .volume = voice.growl * 0.45f,
                .lowPass = Hz(voice.brightness / 3)},
               {.wave = Wave::Triangle,
                .pitch = Hz(rate * 1.5f),
                .volume = 0.1f + voice.growl * 0.2f,
                .wobbleRate = 6,
                .vibrato = 0.004f},
               Rush(rate, voice.brightness * 1.3f, 0.2f + voice.growl * 0.5f, rate, 1)},
              voice.growl);
}

// A thin tone at 2400 Hz with a hiss that starts above it, at 3000 Hz, so the two do not cover
// each other.
Asset<SoundClip> TurboWhine() {
  static const auto clip =
      Loop("TurboWhine", 0.2f, {{.pitch = Hz(2400), .wobbleRate = 9, .vibrato = 0.003f}, Rush(3000, 7000, 0.9f)});
  return clip;
}

Asset<SoundClip> BlowOff() {
  // The low-pass comes down from 7000 towards 2400 Hz, which makes the burst sound as if it runs
  // out of pressure, while the tremolo chops it 22 times a second.
  static const auto clip = Synthesize({.name = "BlowOff",
                                       .length = 0.45f,
                                       .tones = {{.wave = Wave::Noise,
                                                  .attack = 0.01f,
                                                  .decay = 3.5f,
                                                  .lowPass = {{0, 7000}, {1, 2400}},
                                                  .highPass = 1500,
                                                  .resonance = 0.7f,
                                                  .wobbleRate = 22,
                                                  .tremolo = 0.7f}},
                                       .loudness = 0.6f});
  return clip;
}

Asset<SoundClip> BoostRoar() {
  // The low band has six times the volume of the high one, so the roar is felt mostly as rumble.
  static const auto clip = Loop("BoostRoar", 0.6f, {Rush(40, 380, 3, 31, 0.4f), Rush(1200, 5000, 0.5f)}, 0.5f);
  return clip;
}

// Three variants, for a caller to choose between; they differ in the pitch of the thump and the
// delay of the second crack.
std::vector<Asset<SoundClip>> Backfires() {
  // `secondPop` is the start of the second crack in seconds. At 0 both cracks coincide and are
  // heard as one; at 0.07 the second starts just before the first, 0.09 long, has ended.
  const auto pop = [](std::string name, float pitch, float secondPop) {
    const auto crack = [](float start) {
      return Tone{
          .wave = Wave::Noise, .start = start, .length = 0.09f, .attack = 0.0005f, .lowPass = {{0, 4500}, {1, 400}}};
    };
    return Synthesize({.name = std::move(name),
                       .length = 0.35f,
                       .tones = {crack(0), crack(secondPop), {.pitch = {{0, pitch}, {1, 45}}, .length = 0.14f}},
                       .loudness = 0.65f,
                       .drive = 1,
                       .echo = 0.3f,
                       .pitchVariation = 0.12f});
  };
  static const std::vector clips{pop("Backfire", 170, 0), pop("BackfireDouble", 210, 0.07f),
                                 pop("BackfireDeep", 120, 0.03f)};
  return clips;
}

Asset<SoundClip> Crash() {
  // The layers are staggered: the thump and noise start at once, and the ringing tones at 787 and
  // 1490 Hz follow after 0.05 and 0.16 seconds, like parts still rattling after the hit.
  static const auto clip = Synthesize(
      {.name = "Crash",
       .length = 0.8f,
       .tones = {{.pitch = {{0, 130}, {1, 42}}, .length = 0.3f},
                 {.wave = Wave::Noise,
                  .volume = 1.6f,
                  .attack = 0.001f,
                  .decay = 6,
                  .lowPass = {{0, 6000}, {1, 700}},
                  .wobbleRate = 27,
                  .tremolo = 0.6f},
                 {.wave = Wave::Square, .pitch = {{0, 331}, {1, 270}}, .volume = 0.2f, .decay = 8, .lowPass = Hz(2200)},
                 {.wave = Wave::Triangle, .pitch = Hz(787), .volume = 0.25f, .start = 0.05f, .decay = 9},
                 {.pitch = Hz(1490), .volume = 0.15f, .start = 0.16f, .decay = 9}},
       .loudness = 0.9f,
       .drive = 0.8f,
       .echo = 0.2f,
       .pitchVariation = 0.15f});
  return clip;
}

Asset<SoundClip> Scrape() {
  // Two noise bands leave a gap between 300 and 700 Hz, and the wavering saw at 1130 Hz adds a
  // metallic edge to the upper one.
  static const auto clip =
      Loop("Scrape", 0.6f,
           {Rush(700, 4200, 1, 23, 0.6f),
            {.wave = Wave::Saw, .pitch = Hz(1130), .volume = 0.12f, .wobbleRate = 13, .vibrato = 0.06f},
            Rush(60, 300, 1.5f)},
           0.6f);
  return clip;
}

Asset<SoundClip> GlassBreak() {
  // The recipe is assembled in a lambda that is called on the spot, so the loop also runs just
  // once.
  static const auto clip = [] {
    constexpr int kShards = 16;
    SoundRecipe recipe{
        .name = "GlassBreak",
        .length = 0.7f,
        .tones = {{.wave = Wave::Noise, .volume = 1.5f, .length = 0.22f, .attack = 0.0005f, .highPass = 2800}},
        .loudness = 0.55f,
        .echo = 0.2f,
        .pitchVariation = 0.12f};
    // The fixed seed gives the same shards in every run. The count is the seed too, so changing it
    // reshuffles all of them.
    RandomStream random(kShards);
    for (int shard = 0; shard < kShards; ++shard) {
      // Squaring crowds the shards towards the start: a value of 0.5 begins at 0.125 seconds
      // rather than 0.25. With values up to 1, the last shard ends by 0.62, inside the clip's 0.7,
      // and its volume stays at 0.1 or more.
      const float start = Square(random.Value()) * 0.5f;
      recipe.tones.push_back({.pitch = Hz(random.Range(2400, 7000)),
                              .volume = 0.6f - start,
                              .start = start,
                              .length = 0.12f,
                              .attack = 0.0005f});
    }
    return Synthesize(std::move(recipe));
  }();
  return clip;
}

Asset<SoundClip> RoadRoll() {
  static const auto clip = Loop("RoadRoll", 0.25f, {Rush(60, 520), Rush(700, 1500, 0.15f)});
  return clip;
}

Asset<SoundClip> TyreSqueal() {
  // The two tones waver at different rates, 11 and 17, so they drift against each other instead of
  // sounding like one steady chord.
  static const auto clip =
      Loop("TyreSqueal", 0.38f,
           {{.wave = Wave::Triangle, .pitch = Hz(820), .wobbleRate = 11, .vibrato = 0.02f, .tremolo = 0.3f},
            {.pitch = Hz(1270), .volume = 0.5f, .wobbleRate = 17, .vibrato = 0.025f},
            {.wave = Wave::Noise, .volume = 0.8f, .lowPass = Hz(1050), .highPass = 600, .resonance = 0.95f}},
           0.3f);
  return clip;
}

Asset<SoundClip> GrassRoll() {
  static const auto clip = Loop("GrassRoll", 0.35f, {Rush(40, 260, 2, 7, 0.5f), Rush(1800, 4200, 0.12f, 11, 0.5f)});
  return clip;
}

Asset<SoundClip> GravelRoll() {
  // The two upper bands flutter at full depth at 37 and 59 a second. The unequal rates keep the
  // crunch from settling into one regular beat.
  static const auto clip =
      Loop("GravelRoll", 0.42f, {Rush(40, 300, 2), Rush(900, 3400, 0.5f, 37, 1), Rush(1500, 5500, 0.3f, 59, 1)});
  return clip;
}

Asset<SoundClip> LooseSlide() {
  static const auto clip = Loop("LooseSlide", 0.5f, {Rush(60, 500, 1.6f, 9, 0.3f), Rush(600, 3000, 1, 43, 0.7f)}, 0.3f);
  return clip;
}

Asset<SoundClip> IceHiss() {
  static const auto clip = Loop("IceHiss", 0.22f, {Rush(3200, 8000, 1, 3, 0.25f)});
  return clip;
}

Asset<SoundClip> KerbRumble() {
  // The noise flutters at 46 a second to match the saw's 46 Hz, so both pulse together; change the
  // two numbers together.
  static const auto clip =
      Loop("KerbRumble", 0.6f,
           {{.wave = Wave::Saw, .pitch = Hz(46), .lowPass = Hz(420), .resonance = 0.5f}, Rush(80, 700, 1.5f, 46, 1)});
  return clip;
}

}  // namespace content::sounds
