#pragma once

#include "content/space/space.h"

namespace content::space {

// The part of a ship's HUD that shows the ship itself: the reticle, speed, hull, shield, stored power, weapons and the
// flash of a hit. It adds one HUD component under `hud`.
void AddInstruments(SceneObject& hud, SceneObject& ship);

}  // namespace content::space
