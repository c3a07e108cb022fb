#pragma once

#include "content/kit/content.h"

namespace game {
class Character;
}

namespace content {

// The player on foot, with its cameras, its arms and an empty holder for each slot of its inventory.
Character& AddCharacter(Scene& scene);

// What is left where the player died, and the camera that then looks at it. It starts inactive.
SceneObject& AddDeathMarker(Scene& scene);

}  // namespace content
