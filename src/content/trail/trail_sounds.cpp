/*
 * Synthesizes the sounds of the trail from simple tones instead of loading recordings. Footsteps
 * are described by a small table of grounds, and StepsOn turns a row into a set of three clips.
 * RegisterSteps puts a maker for each ground under the steps' folder, which has to happen before a
 * walker loads that folder. The single effects are made at the first call and the same clip is
 * handed out afterwards.
 */
#include "content/trail/trail_sounds.h"

#include "altcontroller/footsteps/step_data.h"
#include "engine/scene/assets.h"

namespace content::trail {
namespace {

// A step is the knock of a heel and the scuff of a sole.
struct Footing {
  std::string name;
  std::vector<std::string> textures;
  float knock;  // Hz
  float knockVolume;
  // x is the lower edge and y the upper, used as high pass and low pass.
  Vec2 scuff;  // its band, in Hz
  float scuffDecay;
};

Asset<StepData> StepsOn(const Footing& ground) {
  // Three pitches, so that steps in a row do not sound alike. They shift the start of the knock
  // and the top of the scuff, while the knock ends at the same pitch in all: wood starts at 210,
  // 184.8 or 237.3 Hz and falls to 126.
  constexpr float kVariants[] = {1, 0.88f, 1.13f};
  std::vector<Asset<SoundClip>> clips;
  for (const float pitch : kVariants) {
    const Tone knock{.wave = Wave::Triangle,
                     .pitch = {{0, ground.knock * pitch}, {1, ground.knock * 0.6f}},
                     .volume = ground.knockVolume,
                     .decay = 9};
    const Tone scuff{.wave = Wave::Noise,
                     .attack = 0.05f / ground.scuffDecay,
                     .decay = ground.scuffDecay,
                     .lowPass = Curve::Constant(ground.scuff.y * pitch),
                     .highPass = ground.scuff.x};
    // The size is read before the clip is added, so the names count from 1 to 3.
    clips.push_back(Synthesize({.name = fmt::format("{} Step {}", ground.name, clips.size() + 1),
                                .length = 0.17f,
                                .tones = {knock, scuff},
                                .loudness = 0.24f}));
  }
  return MakeAsset(StepData(ground.name, ground.textures, std::move(clips)));
}

Tone Note(float pitch, float start) { return {.pitch = Curve::Constant(pitch), .start = start}; }

}  // namespace

void RegisterSteps() {
  const Footing grounds[] = {{"Grass", {"Grass"}, 80, 0.25f, {1400, 5200}, 3.5f},
                             {"Dirt", {"Dirt", "Soil"}, 95, 0.6f, {300, 1900}, 5},
                             {"Wood", {"Planks"}, 210, 1.8f, {150, 1100}, 14},
                             {"Stone", {"Tiles", "Bricks", "Rock"}, 420, 0.5f, {900, 6500}, 20}};
  for (const Footing& ground : grounds) {
    // The ground is captured by copy, because the table is gone once this function returns and the
    // maker may run later.
    assets::Register(fmt::format("{}/{}", kStepsFolder, ground.name), [ground] { return StepsOn(ground); });
  }
}

// The list of textures is empty, as this set stands in where no other fits. Each call makes a new
// set.
Asset<StepData> PlainSteps() { return StepsOn({"Plain", {}, 130, 1, {200, 1400}, 10}); }

Asset<SoundClip> Hop() {
  static const auto clip =
      Synthesize({.name = "Hop",
                  .length = 0.2f,
                  .tones = {{.wave = Wave::Triangle, .pitch = {{0, 130}, {1, 300}}, .volume = 0.5f},
                            {.wave = Wave::Noise, .attack = 0.04f, .lowPass = {{0, 600}, {1, 2400}}}},
                  .loudness = 0.3f});
  return clip;
}

Asset<SoundClip> Rung() {
  static const auto clip = Synthesize({.name = "Rung",
                                       .length = 0.3f,
                                       .tones = {{.wave = Wave::Triangle, .pitch = {{0, 330}, {1, 270}}, .decay = 12},
                                                 {.pitch = Curve::Constant(870), .volume = 0.3f, .decay = 9}},
                                       .loudness = 0.28f,
                                       .pitchVariation = 0.12f});
  return clip;
}

Asset<SoundClip> Ouch() {
  static const auto clip = Synthesize(
      {.name = "Ouch",
       .length = 0.35f,
       .tones =
           {{.wave = Wave::Saw, .pitch = {{0, 260}, {1, 120}}, .lowPass = {{0, 1300}, {1, 400}}, .resonance = 0.5f},
            {.wave = Wave::Noise, .volume = 0.4f, .decay = 3, .highPass = 3000}},
       .loudness = 0.5f});
  return clip;
}

Asset<SoundClip> Chime() {
  static const auto clip = Synthesize({.name = "Chime",
                                       .length = 0.8f,
                                       .tones = {Note(523, 0), Note(659, 0.08f), Note(784, 0.16f), Note(1047, 0.24f)},
                                       .loudness = 0.4f,
                                       .echo = 0.4f,
                                       .pitchVariation = 0});
  return clip;
}

}  // namespace content::trail
