#pragma once

#include "content/space/space.h"

// The parts of a ship's HUD that show its targets. Each adds one HUD component under `hud`.
namespace content::space {

void AddTargetBoxes(SceneObject& hud, SceneObject& ship);
void AddRadar(SceneObject& hud, SceneObject& ship);
void AddTargetView(SceneObject& hud, SceneObject& ship);

}  // namespace content::space
