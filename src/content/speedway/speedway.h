#pragma once

#include "content/kit/content.h"

namespace game {
class CarController;
}

namespace content {

// A circuit with a race under way, and a paddock and an infield to play in.
void BuildSpeedway(Scene& scene);

namespace speedway {

// The vehicles that have no AI driver. Their control is not blocked.
struct PlayerCars {
  Ref<CarController> onTheGrid;
  Refs<CarController> inThePaddock;
};

// The land, the dirt stage, the ice rink and the woods.
void AddGrounds(Scene& scene);
// The road with its kerbs, markings and barriers.
void AddTrack(Scene& scene);
// The stands, the garages and the gantry. The television cameras follow `star`.
void AddBuildings(Scene& scene, SceneObject& star);
PlayerCars AddPlayerCars();
// The racers, the drifters, the rally driver, and a patrol car that lies in wait for `quarry`.
void AddDrivers(Scene& scene, SceneObject& quarry);

// Where a place on the starting grid is, counted from 0 at the front.
Vec3 GridSlot(int place);
inline constexpr int kGridSlots = 8;

// Where the ground is.
Vec3 OnGround(float x, float z);

}  // namespace speedway

}  // namespace content
