#pragma once

#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class GameAgent;
class WavesController;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

// The raiders' waves, which patrol around `battlefield` when they have nobody to fight. Something else must set them
// off.
WavesController& AddRaiderWaves(Scene& scene, Vec3 battlefield);

// Two wingmen who keep station on whatever ship the player flies, and a picket that patrols around the carrier.
void AddEscorts(Scene& scene, GameAgent& player, Vec3 carrier);

// A freighter that warps in at `arrival` when the player passes through `gate`, and then makes for `destination`.
void AddFreighterRun(Scene& scene, GameAgent& player, const Bounds& gate, Vec3 arrival, Vec3 destination);

}  // namespace content::space
