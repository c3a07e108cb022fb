/*
 * Builds the circuit with its drivers, tops the AI cars up to twenty and times the race. The added
 * cars alternate between racing and drifting, and 300 unreported frames run before the 900 whose
 * mean is reported.
 */
#include "benchmarks/budget.h"
#include "content/cars/car_designs.h"
#include "content/cars/cars.h"
#include "content/speedway/circuit.h"
#include "content/speedway/speedway.h"
#include "driving/ai/drift_ai_control.h"
#include "driving/ai/race_ai_control.h"
#include "driving/vehicles/car_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"

namespace content {
namespace {

constexpr int kCars = 20;

// The Speedway's own drivers and more, spread round the circuit, all in view so that none spares its effects.
void BuildCrowdedRace(Scene& scene) {
  using namespace speedway;
  AddGrounds(scene);
  AddTrack(scene);
  AddDrivers(scene, scene.Add("Nobody"));
  scene.Add("View", kUp * 400.f, {90, 0, 0}).Add<Camera>();
}

void AddDriver(const speedway::Station& station, bool drifts) {
  const auto recipe = [drifts](SceneObject& root) {
    BuildCar(root, DesignOf(drifts ? GameObjectType::CarStock : GameObjectType::CarRace));
    if (drifts) root.Add<DriftAIControl>();
    if (!drifts) root.Add<RaceAIControl>();
  };
  Instantiate(Prototype(drifts ? "Drifter" : "Racer", recipe),
              {station.At(0, speedway::kRoadHeight), LookRotation(Cross(station.right, kUp))});
}

BUDGET("Driving/20", state) {
  World world;
  InstallCars();
  scenes::Register("Race", BuildCrowdedRace);
  scenes::Load("Race");
  world.RunFrame(budget::kFrame);
  // If the scene already holds twenty or more drivers, this is zero or less and the loop below
  // adds nobody.
  const int missing = kCars - Count(FindAll<BaseAIControl>());
  const std::vector<speedway::Station>& circuit = speedway::Circuit();
  // The stations at the start of the list stay free: with 12 cars missing, i = 0 lands 3/15 of the
  // way along and i = 11 at 14/15.
  for (int i = 0; i < missing; ++i) AddDriver(circuit[Count(circuit) * (i + 3) / (missing + 3)], i % 2);

  budget::TimeFrames(world, 300);
  budget::Report(state, "20 AI cars, a frame", budget::TimeFrames(world, 900).mean, 0.5);
}

}  // namespace
}  // namespace content
