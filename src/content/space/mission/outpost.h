#pragma once

#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class Trackable;
}

namespace content::space {

// A railed platform on a rock, with a landing pad whose middle is at `position`, a spare fighter, a deck gun and
// crates. Gives its mark on the radar.
Trackable& AddOutpost(Scene& scene, Vec3 position);

// A lit ring to fly to. Gives its mark on the radar.
Trackable& AddBeacon(Scene& scene, Vec3 position);

// Two targets to shoot at, one sliding and one bobbing, which come back when they are destroyed.
void AddFiringRange(Scene& scene, Vec3 position);

}  // namespace content::space
