#pragma once

#include "content/kit/synth.h"

namespace content {

// How an engine sounds at pitch 1, which is about a third of the way up its range.
struct EngineVoice {
  float firingRate;  // Hz
  float growl;       // 0..1 of uneven, half-speed rumble
  float brightness;  // Hz; nothing much sounds above it
};

namespace sounds {

Asset<SoundClip> EngineLoop(std::string name, EngineVoice voice);
Asset<SoundClip> TurboWhine();
Asset<SoundClip> BlowOff();
Asset<SoundClip> BoostRoar();
std::vector<Asset<SoundClip>> Backfires();

Asset<SoundClip> Crash();
Asset<SoundClip> Scrape();
Asset<SoundClip> GlassBreak();

Asset<SoundClip> RoadRoll();
Asset<SoundClip> TyreSqueal();
Asset<SoundClip> GrassRoll();
Asset<SoundClip> GravelRoll();
Asset<SoundClip> LooseSlide();
Asset<SoundClip> IceHiss();
Asset<SoundClip> KerbRumble();

}  // namespace sounds

}  // namespace content
