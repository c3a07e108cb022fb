#pragma once

#include "content/kit/content.h"

namespace content {

// The three maps, to each of which "MainGameplay" is added.
void BuildFlatland(Scene& scene);
void BuildTown(Scene& scene);
void BuildCanyon(Scene& scene);

// What every map needs.
struct MapBasics {
  std::vector<Vec3> spawnPoints;  // the player faces +Z at each
  Vec3 startCar;
  float startCarHeading = 0;
  Bounds walkable;  // where actors can find their way
};
void AddMapBasics(Scene& scene, const MapBasics& basics);

// A pickup for each firearm and the bazooka, in a row across the heading.
void AddArmoury(Scene& scene, Vec3 position, float heading);

}  // namespace content
