/*
 * Makes the player's sounds out of synthesized tones. Clack, Swish and Step each return a few
 * tones that start at a given second, and Foley joins such groups into one recipe and passes it to
 * Synthesize. Sounds without a weapon are built on the first call and kept in a static, so later
 * calls return the same clip. Reloading and Cycling instead work out their moments from the
 * weapon's own times and the shares in `handling`.
 */
#include "content/player/player_sounds.h"

#include "content/player/clips/handling.h"

namespace content::sounds {

namespace {

using Tones = std::vector<Tone>;

// Metal meeting metal.
Tones Clack(float start, float pitch, float volume = 1) {
  // A burst of noise gives the hit, a quiet tone the ring and a low one the weight. The noise is
  // kept between 0.6 and 3.5 times the pitch, so 1300 lets through about 780 to 4550 Hz. The low
  // tone is the same for any pitch.
  return {
      {.wave = Wave::Noise,
       .volume = volume,
       .start = start,
       .length = 0.045f,
       .attack = 0.0005f,
       .decay = 7,
       .lowPass = Curve::Constant(pitch * 3.5f),
       .highPass = pitch * 0.6f,
       .resonance = 0.55f},
      {.pitch = {{0, pitch}, {1, pitch * 0.9f}}, .volume = volume * 0.25f, .start = start, .length = 0.06f, .decay = 8},
      {.pitch = {{0, 210}, {1, 110}}, .volume = volume * 0.45f, .start = start, .length = 0.05f}};
}

// Something sliding, or moving through the air.
Tones Swish(float start, float length, float from, float to, float volume = 0.3f) {
  // The attack takes 45% of the length, so the sound swells instead of striking. With `from` below
  // `to` it brightens, the other way round it dulls.
  return {{.wave = Wave::Noise,
           .volume = volume,
           .start = start,
           .length = length,
           .attack = length * 0.45f,
           .decay = 3,
           .lowPass = {{0, from}, {1, to}},
           .highPass = 300,
           .resonance = 0.35f}};
}

Tones Step(float start, float pitch) {
  return {
      {.wave = Wave::Noise, .start = start, .length = 0.11f, .attack = 0.004f, .lowPass = {{0, pitch * 11}, {1, 260}}},
      {.pitch = {{0, pitch}, {1, pitch / 2}}, .volume = 0.5f, .start = start, .length = 0.08f}};
}

Asset<SoundClip> Foley(std::string name, float seconds, float loudness, const std::vector<Tones>& moments,
                       float pitchVariation = 0.03f) {
  // `seconds` is the length of the whole clip and does not stretch the moments; callers have to
  // fit them into it.
  SoundRecipe recipe{
      .name = std::move(name), .length = seconds, .loudness = loudness, .pitchVariation = pitchVariation};
  // The groups may come in any order, since each tone carries its own start.
  for (const Tones& tones : moments) recipe.tones.insert(recipe.tones.end(), tones.begin(), tones.end());
  return Synthesize(std::move(recipe));
}

}  // namespace

Asset<SoundClip> Footsteps(bool running) {
  const auto stride = [](std::string name, float seconds, float loudness) {
    // The steps are half a stride apart, so they stay even when the clip is repeated end to end:
    // walking, they fall at 0.16 and 0.56 s, and the next at 0.96. The second is pitched lower to
    // tell the feet apart.
    return Foley(std::move(name), seconds, loudness, {Step(seconds * 0.2f, 120), Step(seconds * 0.7f, 104)});
  };
  // The first call builds both clips, whichever is asked for.
  static const auto walk = stride("Walking", kWalkingStride, 0.16f), run = stride("Running", kRunningStride, 0.26f);
  return running ? run : walk;
}

Asset<SoundClip> Jetpack() {
  // Goes straight to Synthesize, as Foley has no way to ask for a loop.
  static const auto clip = Synthesize(
      {.name = "Jetpack",
       .length = 1.5f,
       .tones =
           {{.wave = Wave::Noise, .volume = 2, .lowPass = Curve::Constant(420), .wobbleRate = 22, .tremolo = 0.35f},
            {.wave = Wave::Noise, .volume = 0.35f, .lowPass = Curve::Constant(4200), .highPass = 1500},
            {.wave = Wave::Saw, .pitch = Curve::Constant(62), .volume = 0.2f, .lowPass = Curve::Constant(300)}},
       .loudness = 0.45f,
       .loops = true});
  return clip;
}

Asset<SoundClip> Rustle() {
  static const auto clip = Foley("Rustle", 0.3f, 0.16f, {Swish(0, 0.28f, 2400, 900)});
  return clip;
}

Asset<SoundClip> KnifeSwing() {
  static const auto clip =
      Foley("Knife Swing", 0.5f, 0.45f, {Clack(0.08f, 3100, 0.12f), Swish(0.2f, 0.22f, 900, 5200, 1)}, 0.1f);
  return clip;
}

Asset<SoundClip> GrenadeThrow() {
  static const auto clip =
      Foley("Grenade Throw", 0.8f, 0.4f, {Clack(0.3f, 2600, 0.6f), Swish(0.46f, 0.25f, 600, 2200, 0.8f)});
  return clip;
}

Asset<SoundClip> Defeat() {
  const auto note = [](float start, float length, float from, float to) {
    return Tones{{.wave = Wave::Triangle, .pitch = {{0, from}, {1, to}}, .start = start, .length = length, .decay = 2}};
  };
  // Each note starts as the one before it ends, and the last, from 0.6 s for 0.7 s, ends with the
  // clip at 1.3.
  static const auto clip =
      Foley("Defeat", 1.3f, 0.45f,
            {Step(0, 90), note(0.1f, 0.25f, 392, 392), note(0.35f, 0.25f, 311, 311), note(0.6f, 0.7f, 262, 220)});
  return clip;
}

Asset<SoundClip> Draw() {
  static const auto clip = Foley("Draw", 0.36f, 0.3f, {Swish(0, 0.2f, 900, 2600), Clack(0.2f, 1200, 0.5f)});
  return clip;
}

Asset<SoundClip> DryFire() {
  static const auto clip = Foley("Dry Fire", 0.06f, 0.12f, {Clack(0, 2300)});
  return clip;
}

Asset<SoundClip> Latch() {
  static const auto clip = Foley("Latch", 0.12f, 0.3f, {Clack(0, 1700, 0.6f), Clack(0.05f, 1300)});
  return clip;
}

Asset<SoundClip> Tinkle() {
  const auto ping = [](float start, float volume) {
    return Tones{{.pitch = Curve::Constant(4300), .volume = volume, .start = start, .length = 0.09f},
                 {.pitch = Curve::Constant(6150), .volume = volume / 2, .start = start, .length = 0.06f}};
  };
  // Three bounces, each sooner and quieter than the last: the gaps are 0.11 and 0.07 s.
  static const auto clip = Foley("Tinkle", 0.3f, 0.09f, {ping(0, 1), ping(0.11f, 0.55f), ping(0.18f, 0.3f)}, 0.15f);
  return clip;
}

Asset<SoundClip> Ricochet() {
  static const auto clip =
      Foley("Ricochet", 0.3f, 0.4f, {Clack(0, 2100), {{.pitch = {{0, 3400}, {1, 1300}}, .volume = 0.25f}}}, 0.2f);
  return clip;
}

Asset<SoundClip> Chip() {
  static const auto clip = Foley("Chip", 0.14f, 0.35f, {Clack(0, 800), Step(0, 190)}, 0.2f);
  return clip;
}

Asset<SoundClip> Gunshot(std::string name, float seconds, float depth, float crack) {
  // A crack of 0.5 gives 7000 Hz, from which the blast's filter drops to 1750 early on and then to
  // 300. `crack` also raises the volume of the first snap, but leaves the thump alone. That
  // follows `depth`: 74 starts at about 192 Hz and sinks through 74 to 33.
  const float brightness = Lerp(3000, 11000, crack);
  return Synthesize(
      {.name = std::move(name),
       .length = seconds,
       .tones =
           {{.wave = Wave::Noise, .volume = 0.5f + crack, .length = 0.035f, .attack = 0.0003f, .highPass = 1400},
            {.wave = Wave::Noise,
             .volume = 1.7f,
             .length = seconds * 0.55f,
             .attack = 0.0006f,
             .decay = 7,
             .lowPass = {{0, brightness}, {0.18f, brightness * 0.25f}, {1, 300}}},
            {.pitch = {{0, depth * 2.6f}, {0.15f, depth}, {1, depth * 0.45f}},
             .volume = 1.3f,
             .length = seconds * 0.45f,
             .attack = 0.0008f},
            {.wave = Wave::Noise, .volume = 0.55f, .attack = 0.03f, .decay = 4.5f, .lowPass = {{0, 900}, {1, 160}}}},
       .loudness = 0.8f,
       .drive = 0.9f,
       .echo = 0.3f,
       .pitchVariation = 0.045f});
}

Asset<SoundClip> RocketLaunch() {
  // Unlike Gunshot it takes no figures: a falling thump and a short burst start it, and a slower
  // rush of noise follows.
  return Synthesize(
      {.name = "Rocket Launch",
       .length = 1.2f,
       .tones =
           {{.pitch = {{0, 190}, {0.2f, 62}, {1, 38}}, .volume = 1.2f, .length = 0.45f},
            {.wave = Wave::Noise, .volume = 1.4f, .length = 0.2f, .attack = 0.001f, .lowPass = {{0, 4000}, {1, 400}}},
            {.wave = Wave::Noise,
             .attack = 0.06f,
             .decay = 3.5f,
             .lowPass = {{0, 5200}, {1, 600}},
             .highPass = 300,
             .resonance = 0.4f}},
       .loudness = 0.85f,
       .drive = 0.7f,
       .echo = 0.3f});
}

Asset<SoundClip> Reloading(const WeaponDesign& design, bool empty) {
  using namespace handling;
  const float seconds = design.reloadTime;
  // The swish lasts 0.14 s and ends just as the clack of the new load begins. For that the load
  // must go in at least 0.14 s after the start, which sets a limit on how short reloadTime can be.
  std::vector<Tones> moments{Swish(seconds * kPutIn - 0.14f, 0.14f, 1200, 3200), Clack(seconds * kPutIn, 950)};
  // Shells and rockets have nothing to take out first, so they skip the release and the slide of
  // the old magazine.
  if (design.loading == Loading::Magazine) {
    moments.push_back(Clack(seconds * kTakenOut - 0.05f, 1700, 0.55f));
    moments.push_back(Swish(seconds * kTakenOut, 0.16f, 3000, 1100));
  }
  // A blowback gun reloaded from empty is also pulled back and let go. For the other guns `empty`
  // changes the clip's name but not its tones.
  if (empty && design.cycling == content::Cycling::Blowback) {
    moments.push_back(Clack(seconds * kPulledBack, 1900, 0.5f));
    moments.push_back(Clack(seconds * kLetGo, 1350));
  }
  return Foley(design.name + (empty ? " Reload Empty" : " Reload"), seconds, 0.45f, moments, 0.01f);
}

Asset<SoundClip> Cycling(const WeaponDesign& design) {
  const float seconds = handling::CyclingTime(design);
  // Each swish is timed backwards from its clack, 0.1 s before opening and 0.08 s before closing,
  // so the movement is heard to end in the hit. A cycle has to be long enough to leave room for
  // that.
  const float opened = seconds * handling::kOpened, closed = seconds * handling::kClosed;
  return Foley(design.name + " Cycle", seconds, 0.5f,
               {Swish(opened - 0.1f, 0.1f, 1500, 3600), Clack(opened, 1300, 0.8f),
                Swish(closed - 0.08f, 0.08f, 3400, 1600), Clack(closed, 900)});
}

}  // namespace content::sounds
