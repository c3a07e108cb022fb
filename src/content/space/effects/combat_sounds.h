/*
 * Hands out the sounds of combat, each synthesized when first asked for and shared afterwards;
 * those marked as loops are made to repeat.
 */
#pragma once

#include "engine/audio/sound_clip.h"

namespace content::space::combat_sounds {

using Clip = engine::Asset<engine::SoundClip>;

Clip Pulse();
Clip Rasp();  // the raiders' guns
Clip Chatter();
Clip Thump();
Clip Launch();
Clip BeamIgnite();
Clip BeamHum();  // loops
Clip BeamFade();

Clip Impact();
Clip ShieldHit();
Clip ShieldDown();

Clip TargetBlip();
Clip Locking();  // loops
Clip Locked();
Clip Alarm();

}  // namespace content::space::combat_sounds
