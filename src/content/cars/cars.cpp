/*
 * Turns the car designs into objects for the rest of the game. CarTemplate builds a vehicle from
 * its design, and both the driving settings and the catalogue entries draw on it. InstallCars
 * hands over the function that makes the settings rather than the settings themselves, and
 * CarKinds likewise passes functions for the prototype and the icon's mesh.
 */
#include "content/cars/cars.h"

#include "content/cars/car_designs.h"
#include "content/cars/models/car_models.h"
#include "content/cars/surfaces.h"
#include "content/driving/driving.h"
#include "content/kit/icons.h"
#include "driving/common/driving_settings.h"
#include "driving/rig/initialize_player.h"
#include "driving/vehicles/car_controller.h"
#include "driving/wheels/ground_detection.h"
#include "engine/physics/physics.h"
#include "engine/scene/assets.h"

namespace content {
namespace {

using Drosk::GameBalance::Settings;

// Everything that a template shows, as one mesh.
Asset<Mesh> WholeMesh(const SceneObject& prototype) {
  // Each part is scaled, then turned, then moved to where it stands in the template; another order
  // would shift or skew parts that are off centre.
  Model whole;
  for (const MeshRenderer& view : Alive(prototype.GetAllInChildren<MeshRenderer>())) {
    whole += Model(*view.mesh).Scaled(view.Object().WorldScale()).Rotated(view.Rotation()).At(view.Position());
  }
  return whole.ToMesh();
}

Asset<Settings> MakeSettings() {
  Settings settings;
  // The first is the car with which a map starts.
  Refs<Drosk::VehicleController>& vehicles = settings.GameSettings.AvailableVehicles;
  vehicles = {CarTemplate(GameObjectType::CarStock).Get<CarController>()};
  // AddUnique skips CarStock when the loop reaches it, so it stays first and the others follow in
  // table order.
  for (const CarModel& model : CarModels()) AddUnique(vehicles, CarTemplate(model.type).Get<CarController>());
  settings.ResourcesSettings.PlayerControllerPrefab = DesktopRig().Get<PlayerController>();
  settings.ResourcesSettings.PlayerControllerPrefab_ForMobile = MobileRig().Get<PlayerController>();
  settings.ResourcesSettings.DefaultGroundDetection = DefaultGroundDetection().Get<GroundDetection>();
  return MakeAsset(std::move(settings));
}

}  // namespace

void InstallCars() {
  assets::Register(std::string(Settings::kPath), MakeSettings);
  // A trailer is in reach only while the two connectors touch each other.
  for (int other = 0; other < kLayerCount; ++other) {
    physics::SetLayersCollide(layer::kTrailerConnector, other, other == layer::kTrailerConnector);
  }
}

Kinds CarKinds() {
  Kinds kinds;
  for (const CarModel& model : CarModels()) {
    // The type is captured by value, and the mesh function below copies this one, so both can be
    // called after the loop has ended.
    const auto prototype = [type = model.type]() -> SceneObject& { return CarTemplate(type); };
    const auto mesh = [prototype] { return WholeMesh(prototype()); };
    kinds.push_back({.type = model.type,
                     .label = std::string(model.label),
                     .tab = Tab::Vehicles,
                     .lock = model.lock,
                     .prototype = prototype,
                     .icon = Portrait(std::string(NameOf(model.type)), mesh, {18, 228, 0})});
  }
  return kinds;
}

// The type must be one that the table of models holds, as DesignOf looks it up there.
SceneObject& CarTemplate(GameObjectType type) {
  return Prototype(std::string(NameOf(type)), [type](SceneObject& root) {
    const CarDesign& design = DesignOf(type);
    // The bike has a builder of its own; the other kinds, the air board included, share BuildCar.
    CarController& car = type == GameObjectType::CarBike ? BuildBike(root, design) : BuildCar(root, design);
    // The hitch sits at the truck's fifth wheel, the counterpart of the trailer's kingpin, so
    // moving one calls for a look at the other.
    if (type == GameObjectType::CarTruck) AddHitch(car, bodies::kFifthWheel);
    AddEntry(car, design.body.shell->bounds, design.body.eyes.z);
  });
}

SceneObject& TrailerTemplate() {
  // Unlike a car, the trailer gets no entry, so there is no seat to take.
  return Prototype("Trailer", [](SceneObject& root) { BuildTrailer(root, TrailerDesign()); });
}

}  // namespace content
