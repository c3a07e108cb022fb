#pragma once

#include "content/kit/synth.h"

namespace content {
struct WeaponDesign;
}

namespace content::sounds {

// Seconds for two steps. The weapon bobs in time with them.
inline constexpr float kWalkingStride = 0.8f;
inline constexpr float kRunningStride = 0.58f;

Asset<SoundClip> Footsteps(bool running);
Asset<SoundClip> Jetpack();
Asset<SoundClip> Rustle();
Asset<SoundClip> KnifeSwing();
Asset<SoundClip> GrenadeThrow();
Asset<SoundClip> Defeat();

Asset<SoundClip> Draw();
Asset<SoundClip> DryFire();
Asset<SoundClip> Latch();
Asset<SoundClip> Tinkle();
Asset<SoundClip> Ricochet();
Asset<SoundClip> Chip();

// The rest are made anew by each call.

// `depth` is the pitch of the thump in Hz, and `crack` how bright the report is, from 0 to 1.
Asset<SoundClip> Gunshot(std::string name, float seconds, float depth, float crack);
Asset<SoundClip> RocketLaunch();
// Timed to the clips of that weapon.
Asset<SoundClip> Reloading(const WeaponDesign& design, bool empty);
Asset<SoundClip> Cycling(const WeaponDesign& design);

}  // namespace content::sounds
