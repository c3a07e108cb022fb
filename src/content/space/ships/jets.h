#pragma once

#include "content/space/ships/ship_looks.h"

namespace engine {
struct Material;
}

namespace content::space {

// Light without a surface: on a ball it is bright in the middle and fades to nothing at the rim.
Asset<Material> HaloMaterial();

// Flames, halos and trails on the nozzles of `airframe`, which follow the engines on its root. A ship that is seen from
// close behind gets sparks too, and shorter trails.
void AddJets(SceneObject& airframe, const ShipLook& look, bool seenUpClose);

// What a pilot hears and feels of the ship's engines, while the player is aboard.
void AddEngineFeedback(SceneObject& ship);

}  // namespace content::space
