#pragma once

#include "engine/platform/command_line.h"

namespace content {

// Starts the game in a new world: reads the preferences in the options' data folder, installs the content and queues
// the loading scene. `quality` holds until the player chooses a level.
void Launch(const engine::LaunchOptions& options, int quality);

}  // namespace content
