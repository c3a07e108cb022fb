/*
 * Puts the speedway together: light and haze, land and track, then the cars, of which the one on
 * the grid becomes the star that the drivers, buildings and start notice are given.
 */
#include "content/speedway/speedway.h"

#include "content/driving/driving.h"
#include "content/kit/effects.h"
#include "content/speedway/circuit.h"
#include "driving/vehicles/car_controller.h"
#include "engine/render/light.h"

namespace content {

using namespace speedway;

void BuildSpeedway(Scene& scene) {
  SceneObject& sun = AddDaylight(scene);
  sun.Get<Atmosphere>()->fogStart = 140;
  sun.Get<Atmosphere>()->fogEnd = 750;
  AddGrounds(scene);
  AddTrack(scene);

  // These come before the drivers and buildings, which need the star to exist.
  const PlayerCars cars = AddPlayerCars();
  SceneObject& star = cars.onTheGrid->Object();
  AddDrivers(scene, star);
  AddBuildings(scene, star);
  AddDrivingOnly(scene, *cars.onTheGrid, cars.inThePaddock);
  AddStartNotice(scene, "Catch them!", star.Position(), 0);
}

}  // namespace content
