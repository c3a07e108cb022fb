#pragma once

namespace content {

// Gives a new world the game's layers, axes, assets and scenes. Loading scene 0 then starts the game.
void Install();

}  // namespace content
