#pragma once

#include "content/space/space.h"

namespace content::space {

// Gives a ship its HUD, which shows while a camera follows it. Call it last in the recipe of a ship that has a hull,
// weapons and a CameraTarget.
void AddShipHud(SceneObject& ship);

}  // namespace content::space
