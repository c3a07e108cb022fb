#pragma once

#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class VehicleEngines3D;
}

namespace content::space {

// The modules that draw on a reactor instead of a cell of their own. They fit only the ship that has one.
namespace modules {
SceneObject& ArcRepeater();
SceneObject& ArcBeam();
SceneObject& FluxShield();
}  // namespace modules

// The engines for a ship that is to have a reactor.
VehicleEngines3D& AddPoweredEngines(SceneObject& ship);
// Gives a ship that has such engines and all its mounts a reactor. Its gun and shield mounts then take the modules
// above too, and by default. The forces that its engines were given hold while power is shared evenly.
void AddShipPower(SceneObject& ship);

}  // namespace content::space
