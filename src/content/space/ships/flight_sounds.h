#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/asset.h"

namespace content::space::flight_sounds {

using Clip = engine::Asset<engine::SoundClip>;

Clip Cruise();  // loops
Clip Boost();   // loops
Clip Catapult();
Clip WarpIn();
Clip Hatch();
Clip Chime();  // a new objective
Clip Fanfare();
std::vector<Clip> Footsteps();

}  // namespace content::space::flight_sounds
