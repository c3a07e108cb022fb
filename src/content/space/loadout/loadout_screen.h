#pragma once

#include "combat/loadout/loadout_manager.h"
#include "content/space/space.h"

namespace content::space {

// Each page has an empty element of this name, clear of its panels, in which the ship is framed.
inline constexpr std::string_view kStageName = "Stage";

// The panels, lists and buttons of the loadout, wired to its manager.
void AddLoadoutScreen(Scene& scene, LoadoutManager& loadout);

}  // namespace content::space
