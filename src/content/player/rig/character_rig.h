#pragma once

#include "content/kit/content.h"

namespace engine {
class Camera;
}

namespace game {
class Character;
}

namespace content {

// The main camera with the ears, and the one that draws what is in hand over its picture.
struct CameraPair {
  Camera& world;
  Camera& weapon;
};
CameraPair AddCameraPair(SceneObject& view);

// The player on foot, with its cameras, its arms and an empty holder for each slot of its inventory.
Character& AddCharacter(Scene& scene);

// What is left where the player died, and the camera that then looks at it. It starts inactive.
SceneObject& AddDeathMarker(Scene& scene);

}  // namespace content
