#pragma once

#include "content/gameplay/gameplay.h"

namespace content {

// Makes "MainGameplay" a sandbox: the catalogue, the tools and their controls, the panel, the commands, the death
// screen, and the switch between walking and vehicles.
void AddSandbox(Gameplay& gameplay);

}  // namespace content
