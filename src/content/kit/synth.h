#pragma once

#include <string>
#include <vector>

#include "content/kit/content.h"
#include "engine/audio/sound_source.h"
#include "engine/core/curve.h"

namespace content {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One voice of a sound. Its curves run over 0..1 of its own length.
struct Tone {
  Wave wave = Wave::Sine;
  Curve pitch = Curve::Constant(440);  // Hz; noise has none
  float volume = 1;
  float start = 0;        // seconds into the sound
  float length = 0;       // seconds; 0 lasts to the end
  float attack = 0.003f;  // seconds
  float decay = 5;        // how steeply it dies away; 0 holds
  Curve lowPass{};        // Hz; open when empty
  float highPass = 0;     // Hz
  float resonance = 0;    // 0..1, at the low pass
  float wobbleRate = 0;   // Hz
  float vibrato = 0;      // share of the pitch
  float tremolo = 0;      // share of the volume
};

struct SoundRecipe {
  std::string name;
  float length = 0.3f;  // seconds
  std::vector<Tone> tones{};
  float loudness = 0.7f;  // its peak; it never clips
  float drive = 0;        // above 0, rounds the peaks into a fatter sound
  float echo = 0;         // 0..1 of a short room
  bool loops = false;     // joins its ends; its tones neither swell nor decay
  float pitchVariation = 0.05f;
};

// Keep the result in a static:
//   static const auto clip = Synthesize({.name = "Pop", .length = 0.1f, .tones = {{.pitch = {{0, 600}, {1, 90}}}}});
Asset<SoundClip> Synthesize(SoundRecipe recipe);

SoundSource& AddSound(SceneObject& object, Asset<SoundClip> clip = nullptr);
// Loops whenever its object is active.
SoundSource& AddLoop(SceneObject& object, Asset<SoundClip> clip, float volume = 1);

// Sounds that several parts of the game share.
namespace sounds {

Asset<SoundClip> Click();
Asset<SoundClip> Explosion();
Asset<SoundClip> Thud();
Asset<SoundClip> Clang();
Asset<SoundClip> Pickup();
Asset<SoundClip> FireLoop();
Asset<SoundClip> Hiss();

}  // namespace sounds

}  // namespace content
