#pragma once

#include "combat/loadout/player_data.h"
#include "content/space/space.h"

namespace content::space {

// The catalogue of ships and modules, which the loadout screen and the mission must share.
PlayerItemManager& AddItemManager(SceneObject& object);

// The scene in which the player chooses and arms a ship.
void BuildLoadout(Scene& scene);

}  // namespace content::space
