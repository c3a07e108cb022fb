#include "content/speedway/speedway.h"

#include "content/kit/effects.h"
#include "content/speedway/circuit.h"
#include "driving/common/look_at_component.h"
#include "driving/vehicles/car_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace content {
namespace {

using namespace speedway;

void AddSpectatorView(Scene& scene, SceneObject& star) {
  SceneObject& view = scene.Add("Spectator", star.Position() + Vec3{-4, 3.5f, -9});
  view.tag = kMainCameraTag;
  view.Add<Camera>();
  view.Add<SoundListener>();
  view.Add<LookAtComponent>().LookAtTransform = star;
}

}  // namespace

void BuildSpeedway(Scene& scene) {
  SceneObject& sun = AddDaylight(scene);
  sun.Get<Atmosphere>()->fogStart = 140;
  sun.Get<Atmosphere>()->fogEnd = 750;
  AddGrounds(scene);
  AddTrack(scene);

  const PlayerCars cars = AddPlayerCars();
  SceneObject& star = cars.onTheGrid->Object();
  AddDrivers(scene, star);
  AddBuildings(scene, star);
  AddSpectatorView(scene, star);
}

}  // namespace content
