#pragma once

#include "content/catalogue/kind.h"

namespace content {

// The three tanks on tracks: parked, and ready for the player to get in.
Kinds TankKinds();

// It lies on the ground there, and waits for a track.
SceneObject& AddMine(Scene& scene, Vec3 position);

// A proving ground with three tanks on wheels, driven by the keys under an orbiting camera.
void BuildTankYard(Scene& scene);

}  // namespace content
