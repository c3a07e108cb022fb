#pragma once

#include "content/kit/synth.h"

namespace game {
class StepData;
}

namespace content::trail {

// A set of steps each for grass, dirt, wood and stone, in the steps' folder.
void RegisterSteps();
// For any other ground.
Asset<StepData> PlainSteps();

Asset<SoundClip> Hop();
Asset<SoundClip> Rung();
Asset<SoundClip> Ouch();
Asset<SoundClip> Chime();

}  // namespace content::trail
