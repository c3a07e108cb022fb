#pragma once

#include "content/space/space.h"

namespace engine {
class Camera;
}

namespace game::Ulvard::inline CameraSystem {
class SecondaryCamera;
}

namespace content::space {

// The sun, the stars and a ringed planet with a moon. They are drawn first, by a camera of their own on a new child of
// `camera`, and stay as far away wherever that goes. List the result among its rig's secondary cameras.
SecondaryCamera& AddHeavens(Scene& scene, Camera& camera);

// Where no asteroid may be, in the world.
struct Clearings {
  std::vector<std::pair<Vec3, float>> spheres;
  std::vector<Bounds> lanes;
};

void AddAsteroidField(Scene& scene, Vec3 center, const Clearings& clearings);

}  // namespace content::space
