#pragma once

#include "content/kit/synth.h"

namespace content::sounds {

Asset<SoundClip> Zap();        // the spawner fires
Asset<SoundClip> Pop();        // and something appears
Asset<SoundClip> BeamHum();    // a loop
Asset<SoundClip> Squirt();     // the syringe gun fires
Asset<SoundClip> Bubbles();    // and the dose goes in
Asset<SoundClip> FlameRoar();  // a loop
Asset<SoundClip> WaterRush();  // a loop
Asset<SoundClip> Collapse();
Asset<SoundClip> Sweep();  // the map is erased
Asset<SoundClip> SlowDown();

}  // namespace content::sounds
