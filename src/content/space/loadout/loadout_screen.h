#pragma once

#include "combat/loadout/loadout_manager.h"
#include "content/space/space.h"

namespace content::space {

// The panels, lists and buttons of the loadout, wired to its manager.
void AddLoadoutScreen(Scene& scene, LoadoutManager& loadout);

}  // namespace content::space
