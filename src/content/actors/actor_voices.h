#pragma once

#include "content/actors/actor_design.h"
#include "engine/audio/sound_clip.h"

namespace content::actors {

struct VoiceClips {
  Asset<SoundClip> call;  // when it is placed or raised
  Asset<SoundClip> cry;   // when it dies
  std::vector<Asset<SoundClip>> strikes;
};

VoiceClips SynthesizeVoice(const std::string& kindName, Voice voice);

Asset<SoundClip> GiantDrone();
Asset<SoundClip> FlierBuzz();
Asset<SoundClip> LaserHum();
Asset<SoundClip> BulletLaunch();
Asset<SoundClip> BulletBurst();

}  // namespace content::actors
