#pragma once

#include "content/catalogue/kind.h"

namespace game {
struct GameObjectConfig;
}

namespace content {

// Everything that the spawner can place, in the order of the types.
const Kinds& Catalogue();

// The same with this run's templates, for the GameObjectManager.
Asset<GameObjectConfig> CatalogueConfig();

}  // namespace content
