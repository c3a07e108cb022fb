#pragma once

#include "content/space/space.h"

namespace content::space {

// The pause menu and the menus that it leads to, with the button and the keys that open them, and the table of
// distance labels for the HUD. Call it after AddMissionStates.
void AddMissionMenus(Scene& scene);

}  // namespace content::space
