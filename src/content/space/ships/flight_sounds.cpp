/*
 * Builds the sounds of flight, of mission progress and of steps on deck by synthesis, layering
 * tones that each have a wave, curves for pitch or filter, and an envelope. Each public function
 * keeps its result in a function-local static, so synthesis runs on the first call and later calls
 * hand back the same clips. Engine loops use constant curves, while one-shot sounds sweep theirs
 * to give motion. The helpers keep nothing themselves and would synthesize again on each call, so
 * they are used only inside those statics.
 */
#include "content/space/ships/flight_sounds.h"

#include "content/kit/synth.h"

namespace content::space::flight_sounds {
namespace {

// Fields left out here keep the defaults of Tone, so the notes of a melody differ only in pitch
// and in when they begin.
Tone Note(float pitch, float start) {
  return {.wave = Wave::Triangle, .pitch = Curve::Constant(pitch), .start = start};
}

Clip Footstep(int variant) {
  // Variants 0 to 3 give 130, 152, 174 and 196. The tone drops to half its pitch, and the noise
  // filter follows at twelve times the pitch (1560 for variant 0), so a higher step is also a
  // brighter one.
  const float pitch = 130 + 22 * static_cast<float>(variant);
  return Synthesize(
      {.name = fmt::format("Deck Step {}", variant + 1),
       .length = 0.16f,
       .tones = {{.pitch = {{0, pitch}, {1, pitch / 2}}, .decay = 8},
                 {.wave = Wave::Noise, .volume = 0.35f, .decay = 12, .lowPass = Curve::Constant(pitch * 12)}},
       .loudness = 0.3f});
}

}  // namespace

Clip Cruise() {
  // Pitch and filter stay constant because the clip loops: a curve that ended away from its start
  // would jump at each repeat.
  static const auto clip =
      Synthesize({.name = "Ship Engines",
                  .length = 2,
                  .tones = {{.wave = Wave::Saw, .pitch = Curve::Constant(58), .lowPass = Curve::Constant(260)},
                            {.pitch = Curve::Constant(233), .volume = 0.12f, .wobbleRate = 3, .tremolo = 0.4f},
                            {.wave = Wave::Noise, .volume = 0.9f, .lowPass = Curve::Constant(420)}},
                  .loudness = 0.4f,
                  .loops = true});
  return clip;
}

Clip Boost() {
  static const auto clip = Synthesize(
      {.name = "Ship Boost",
       .length = 2,
       .tones = {{.wave = Wave::Noise, .lowPass = Curve::Constant(1500), .resonance = 0.3f},
                 {.wave = Wave::Saw, .pitch = Curve::Constant(87), .volume = 0.4f, .lowPass = Curve::Constant(500)}},
       .loudness = 0.5f,
       .drive = 1,
       .loops = true});
  return clip;
}

Clip Catapult() {
  // A short thump comes first, cut off at 0.3. The saw and the noise have long attacks, 1.6 and
  // 1.8 out of 2.8, so the launch swells late instead of starting at full strength.
  static const auto clip = Synthesize(
      {.name = "Catapult",
       .length = 2.8f,
       .tones = {{.pitch = {{0, 120}, {1, 40}}, .length = 0.3f},
                 {.wave = Wave::Saw,
                  .pitch = {{0, 60}, {1, 520}},
                  .volume = 0.3f,
                  .attack = 1.6f,
                  .decay = 1,
                  .lowPass = {{0, 300}, {1, 2200}}},
                 {.wave = Wave::Noise, .attack = 1.8f, .decay = 1.5f, .lowPass = {{0, 200}, {0.7f, 3000}, {1, 600}}}},
       .loudness = 0.6f,
       .echo = 0.3f});
  return clip;
}

Clip WarpIn() {
  static const auto clip =
      Synthesize({.name = "Warp In",
                  .length = 1.1f,
                  .tones = {{.pitch = {{0, 1900}, {0.3f, 160}, {1, 38}}, .decay = 3},
                            {.wave = Wave::Noise, .volume = 0.6f, .lowPass = {{0, 6000}, {1, 150}}, .resonance = 0.6f}},
                  .drive = 1,
                  .echo = 0.5f});
  return clip;
}

Clip Hatch() {
  // The noise is the hiss of the door from the start; the falling tone waits until 0.3 and lands
  // as the thud.
  static const auto clip =
      Synthesize({.name = "Hatch",
                  .length = 0.55f,
                  .tones = {{.wave = Wave::Noise, .volume = 0.5f, .attack = 0.04f, .highPass = 1800},
                            {.pitch = {{0, 170}, {1, 60}}, .start = 0.3f}},
                  .loudness = 0.45f});
  return clip;
}

Clip Chime() {
  // The pitch variation is set to zero here and in the fanfare, as these are the clips with a
  // melody, whose notes should sound at the pitches written.
  static const auto clip = Synthesize({.name = "Objective",
                                       .length = 0.6f,
                                       .tones = {Note(659, 0), Note(988, 0.12f)},
                                       .loudness = 0.35f,
                                       .echo = 0.3f,
                                       .pitchVariation = 0});
  return clip;
}

Clip Fanfare() {
  // Three rising notes lead to the last two, which both start at 0.5 and so sound as a chord.
  static const auto clip =
      Synthesize({.name = "Mission Complete",
                  .length = 1.8f,
                  .tones = {Note(392, 0), Note(523, 0.15f), Note(659, 0.3f), Note(784, 0.5f), Note(1047, 0.5f)},
                  .loudness = 0.5f,
                  .echo = 0.4f,
                  .pitchVariation = 0});
  return clip;
}

std::vector<Clip> Footsteps() {
  // The caller gets a copy of the list, so reordering or trimming it leaves this one intact.
  static const std::vector<Clip> clips{Footstep(0), Footstep(1), Footstep(2), Footstep(3)};
  return clips;
}

}  // namespace content::space::flight_sounds
