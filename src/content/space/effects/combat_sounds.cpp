/*
 * Builds the sounds of combat from descriptions of tones, with no recordings. Each clip is
 * synthesized on the first call of its function, kept in a static and returned from there
 * afterwards, so the work falls on the first use. Sweeping sounds and signals rest on two small
 * helpers, and a change to either is heard in several clips at once. The clips that loop are built
 * from steady tones that complete whole cycles within the clip's length.
 */
#include "content/space/effects/combat_sounds.h"

#include "content/kit/synth.h"

namespace content::space::combat_sounds {
namespace {

// Covers 70% of the way in the first 30% of the curve and eases off after that, which gives a shot
// its snap. Sweep(1700, 260) passes 692 at 0.3 and ends on 260. It rises just as well when the
// second value is the larger.
Curve Sweep(float from, float to) { return {{0, from}, {0.3f, Lerp(from, to, 0.7f)}, {1, to}}; }

// A steady note for signals. Its start and length are counted in the same unit as the clip's
// length, so their sum must stay within that length for the note to be heard whole.
Tone Beep(float pitch, float start, float length) {
  return {.wave = Wave::Triangle, .pitch = Curve::Constant(pitch), .start = start, .length = length, .decay = 1.5f};
}

}  // namespace

// The square wave gives the bite, and a plain tone that starts about two octaves lower gives the
// body.
Clip Pulse() {
  static const auto clip = Synthesize(
      {.name = "Pulse Shot",
       .length = 0.22f,
       .tones = {{.wave = Wave::Square, .pitch = Sweep(1700, 260), .volume = 0.6f, .lowPass = Sweep(6000, 900)},
                 {.pitch = Sweep(420, 90)}},
       .loudness = 0.5f});
  return clip;
}

// A single saw tone does it all: vibrato shakes its pitch 45 times a second while that pitch falls
// from 900 to 130, and this makes the rasp.
Clip Rasp() {
  static const auto clip = Synthesize({.name = "Rasp Shot",
                                       .length = 0.26f,
                                       .tones = {{.wave = Wave::Saw,
                                                  .pitch = Sweep(900, 130),
                                                  .lowPass = Sweep(4200, 500),
                                                  .resonance = 0.5f,
                                                  .wobbleRate = 45,
                                                  .vibrato = 0.12f}},
                                       .loudness = 0.5f,
                                       .drive = 0.5f});
  return clip;
}

// At 0.13 it is the shortest of the shots here, and both of its layers decay fast, so that rapid
// fire does not blur together.
Clip Chatter() {
  static const auto clip = Synthesize(
      {.name = "Chatter Shot",
       .length = 0.13f,
       .tones = {{.wave = Wave::Noise, .decay = 8, .lowPass = Sweep(5200, 700)}, {.pitch = Sweep(230, 70), .decay = 6}},
       .loudness = 0.5f,
       .drive = 1,
       .pitchVariation = 0.09f});
  return clip;
}

// Both layers sink low, the tone to 38 and the filter on the noise to 180, so the end of the sound
// is weight rather than hiss.
Clip Thump() {
  static const auto clip =
      Synthesize({.name = "Thump Shot",
                  .length = 0.6f,
                  .tones = {{.pitch = Sweep(170, 38)},
                            {.wave = Wave::Noise, .volume = 0.7f, .decay = 7, .lowPass = Sweep(2600, 180)}},
                  .loudness = 0.75f,
                  .drive = 1.5f,
                  .echo = 0.25f});
  return clip;
}

// The low thud stops at 0.18 and leaves the rest of the clip to the noise. The filter on that
// noise is written out by hand because it opens and then closes, from 700 up to 3400 and down to
// 500, while a Sweep runs one way.
Clip Launch() {
  static const auto clip = Synthesize({.name = "Missile Launch",
                                       .length = 1,
                                       .tones = {{.pitch = Sweep(150, 50), .length = 0.18f},
                                                 {.wave = Wave::Noise,
                                                  .attack = 0.06f,
                                                  .decay = 3.5f,
                                                  .lowPass = {{0, 700}, {0.2f, 3400}, {1, 500}},
                                                  .resonance = 0.4f}},
                                       .loudness = 0.65f});
  return clip;
}

// Here the sweeps rise. The pitch climbs to 880, where the highest tone of BeamHum lies, so the
// one leads into the other.
Clip BeamIgnite() {
  static const auto clip = Synthesize({.name = "Beam Ignite",
                                       .length = 0.45f,
                                       .tones = {{.wave = Wave::Saw,
                                                  .pitch = Sweep(160, 880),
                                                  .attack = 0.02f,
                                                  .decay = 3,
                                                  .lowPass = Sweep(700, 4200),
                                                  .resonance = 0.5f}},
                                       .loudness = 0.45f});
  return clip;
}

// The saws at 110 and 113 drift in and out of step three times a second, which gives the hum its
// beat. At a length of 1 the three pitches and the wobble of 14 complete whole cycles, so the end
// of the loop meets its beginning. A pitch of 110.5 would break off halfway through a cycle and
// could click.
Clip BeamHum() {
  static const auto clip = Synthesize(
      {.name = "Beam Hum",
       .length = 1,
       .tones =
           {{.wave = Wave::Saw, .pitch = Curve::Constant(110), .lowPass = Curve::Constant(1300), .resonance = 0.4f},
            {.wave = Wave::Saw, .pitch = Curve::Constant(113), .volume = 0.7f, .lowPass = Curve::Constant(900)},
            {.pitch = Curve::Constant(880), .volume = 0.25f, .wobbleRate = 14, .tremolo = 0.6f}},
       .loudness = 0.4f,
       .loops = true});
  return clip;
}

Clip BeamFade() {
  static const auto clip = Synthesize({.name = "Beam Fade",
                                       .length = 0.35f,
                                       .tones = {{.wave = Wave::Triangle, .pitch = Sweep(700, 90), .decay = 3}},
                                       .loudness = 0.35f});
  return clip;
}

// The variation of 0.15 is the widest written here; it keeps a run of hits from sounding like one
// sample repeated.
Clip Impact() {
  static const auto clip = Synthesize({.name = "Shot Impact",
                                       .length = 0.25f,
                                       .tones = {{.wave = Wave::Noise, .decay = 8, .lowPass = Sweep(3800, 400)},
                                                 {.wave = Wave::Triangle, .pitch = Sweep(320, 110), .volume = 0.7f}},
                                       .loudness = 0.5f,
                                       .pitchVariation = 0.15f});
  return clip;
}

// The upper tone starts an octave above the lower one, at 1520 against 760, but falls by a smaller
// share, so the two spread apart as they ring out.
Clip ShieldHit() {
  static const auto clip = Synthesize({.name = "Shield Hit",
                                       .length = 0.35f,
                                       .tones = {{.pitch = Sweep(760, 430), .wobbleRate = 32, .vibrato = 0.08f},
                                                 {.pitch = Sweep(1520, 1100), .volume = 0.3f, .decay = 8}},
                                       .loudness = 0.4f,
                                       .pitchVariation = 0.1f});
  return clip;
}

// The pitch runs straight from 620 to 55. Through Sweep it would already be down to about 225 at
// 0.3, and the long slide would be lost.
Clip ShieldDown() {
  static const auto clip = Synthesize({.name = "Shield Down",
                                       .length = 0.9f,
                                       .tones = {{.wave = Wave::Square,
                                                  .pitch = {{0, 620}, {1, 55}},
                                                  .decay = 2.5f,
                                                  .lowPass = Sweep(3000, 400),
                                                  .wobbleRate = 18,
                                                  .tremolo = 0.7f}},
                                       .loudness = 0.55f});
  return clip;
}

// Two rising notes, a fourth apart. The second ends at 0.05 + 0.06 = 0.11, exactly the clip's
// length, so a longer note needs a longer clip too.
Clip TargetBlip() {
  static const auto clip = Synthesize({.name = "Target Blip",
                                       .length = 0.11f,
                                       .tones = {Beep(1175, 0, 0.04f), Beep(1568, 0.05f, 0.06f)},
                                       .loudness = 0.25f,
                                       .pitchVariation = 0});
  return clip;
}

// The loop has to close here as well: in a length of 0.5, a pitch of 880 makes 440 cycles and a
// wobble of 8 makes 4. A wobble of 7 would stop in the middle of a swing.
Clip Locking() {
  static const auto clip = Synthesize({.name = "Locking",
                                       .length = 0.5f,
                                       .tones = {{.pitch = Curve::Constant(880), .wobbleRate = 8, .tremolo = 1}},
                                       .loudness = 0.12f,
                                       .loops = true,
                                       .pitchVariation = 0});
  return clip;
}

// The same rising fourth as TargetBlip, but higher and with a long second note, so that the two
// can be told apart.
Clip Locked() {
  static const auto clip = Synthesize({.name = "Locked",
                                       .length = 0.4f,
                                       .tones = {Beep(1319, 0, 0.08f), Beep(1760, 0.1f, 0.3f)},
                                       .loudness = 0.3f,
                                       .pitchVariation = 0});
  return clip;
}

// Two pitches take turns, one for each quarter of the clip. The first three notes leave a gap of
// 0.03, while the last fills its quarter and ends at 1 together with the clip.
Clip Alarm() {
  static const auto clip = Synthesize(
      {.name = "Hostile Alarm",
       .length = 1,
       .tones = {Beep(659, 0, 0.22f), Beep(494, 0.25f, 0.22f), Beep(659, 0.5f, 0.22f), Beep(494, 0.75f, 0.25f)},
       .loudness = 0.4f,
       .drive = 1,
       .pitchVariation = 0});
  return clip;
}

}  // namespace content::space::combat_sounds
