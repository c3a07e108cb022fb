#include "content/cars/car_designs.h"
#include "content/cars/cars.h"
#include "content/cars/models/car_models.h"
#include "content/speedway/circuit.h"
#include "content/speedway/speedway.h"
#include "driving/ai/ai_trigger.h"
#include "driving/ai/drift_ai_control.h"
#include "driving/ai/pursuit_ai_control.h"
#include "driving/ai/race_ai_control.h"
#include "driving/vehicles/car_controller.h"
#include "driving/wheels/wheel.h"

namespace content::speedway {
namespace {

using namespace palette;
using namespace Drosk::GameBalance;
using enum GameObjectType;

constexpr LayerMask kCars = LayerMask::Of(layer::kGravyGunObject);

// How a route's speed limits are worked out from its bends.
struct Pace {
  float cornering;  // m/s each second, sideways
  float braking;    // gentle, since a driver brakes only once it is over the limit
  float topSpeed;
  float room = 0;  // metres to either side for overtaking
};

AIPath& AddRoute(Scene& scene, std::string name, const std::vector<Station>& road, bool looped, Pace pace) {
  constexpr int kStride = 2;
  constexpr float kFinishingSpeed = 4;
  constexpr float kGridClearance = 45;
  auto& route = scene.Add(std::move(name)).Add<AIPath>();
  route.LoopedPath = looped;
  route.MaxSpeedLimit = pace.topSpeed;
  for (int i = 0; i < Count(road); i += kStride) {
    // A driver must be able to slow down in time for every bend ahead.
    float limit = pace.topSpeed, distance = 0;
    for (int ahead = i; ahead < (looped ? i + Count(road) : Count(road)); ++ahead) {
      const Station& station = road[ahead % Count(road)];
      if (station.curvature != 0)
        limit = std::min(limit, std::sqrt(pace.cornering / std::abs(station.curvature) + 2 * pace.braking * distance));
      distance += kStationSpacing;
    }
    if (!looped) limit = std::min(limit, std::sqrt(Square(kFinishingSpeed) + 2 * pace.braking * distance));
    const Vec3 position = OnGround(road[i].position.x, road[i].position.z);
    // The player's car may still be standing on the left of the grid.
    const bool byTheGrid = Distance(position, GridSlot(kGridSlots)) < kGridClearance;
    route.Waypoints.push_back(
        {route.Object().AddChild("Waypoint", position), byTheGrid ? 1 : pace.room, pace.room, limit});
  }
  return route;
}

Asset<BaseAIConfigAsset> RacerTuning() {
  RaceAIConfigAsset tuning;
  tuning.AIConfig = {.MaxSpeed = 60,
                     .MinSpeed = 14,
                     .SetSteerAngleMultiplayer = 4,
                     .SpeedFactorToTargetPoint = 0.4f,
                     .LookAngleSppedFactor = 120};
  tuning.RaceAIConfig = {.Aggressiveness = 0,
                         .ObstacleHitDistance = 20,
                         .ObstacleHitMask = kCars,
                         .ChangeHorizontalOffsetSpeed = 6,
                         .MainHitDellayTime = 0.15f,
                         .AdditionalHitDellayTime = 0.3f};
  return MakeAsset(tuning);
}

Asset<BaseAIConfigAsset> DrifterTuning() {
  DriftAIConfigAsset tuning;
  tuning.AIConfig = {.MaxSpeed = 38,
                     .MinSpeed = 6,
                     .SetSteerAngleMultiplayer = 4.9f,
                     .OffsetToTargetPoint = 7,
                     .SpeedFactorToTargetPoint = 0.1f,
                     .OffsetTurnPrediction = 12,
                     .SpeedFactorToTurnPrediction = 1.35f,
                     .LookAngleSppedFactor = 24};
  tuning.DriftAIConfig = {.ObstacleHitDistance = 20, .ObstacleHitMask = kCars, .HitDellayTime = 0.2f};
  return MakeAsset(tuning);
}

// It aims only a little ahead of its target, and notices nobody who stays on the circuit.
Asset<BaseAIConfigAsset> PatrolTuning() {
  PursuitAIConfigAsset tuning;
  tuning.AIConfig = {.MaxSpeed = 26,
                     .MinSpeed = 9,
                     .OffsetToTargetPoint = 0.2f,
                     .SpeedFactorToTargetPoint = 0.2f,
                     .OffsetTurnPrediction = 0.4f,
                     .SpeedFactorToTurnPrediction = 0.3f,
                     .LookAngleSppedFactor = 90};
  tuning.PursuitAIConfig = {.ObstacleHitMask = kCars | LayerMask::Of(layer::kGround),
                            .VisibilityArea = 45,
                            .VisibilityAreaIgnoreObstacle = 15,
                            .HitDellayTime = 1};
  return MakeAsset(tuning);
}

struct Entrant {
  const char* name;
  GameObjectType type;
  Livery livery;
};

template <class Driver>
Driver& AddAiCar(Scene& scene, const Entrant& entrant, Vec3 position, float heading = 0) {
  SceneObject& root = scene.Add(entrant.name, position, {0, heading, 0});
  CarController& car = BuildCar(root, DesignOf(entrant.type, entrant.name, entrant.livery));
  // This driver never gets out.
  car.playerModel = nullptr;
  return root.Add<Driver>();
}

// Hard rear tyres, which let go early.
void FitDriftTyres(CarController& car) {
  constexpr float kGrip = 0.82f;
  for (Drosk::Wheel& wheel : Alive(car.Wheels)) {
    if (!wheel.DriveWheel) continue;
    FrictionCurve& friction = wheel.Get<WheelCollider>()->sidewaysFriction;
    friction.extremumValue *= kGrip;
    friction.asymptoteValue *= kGrip;
  }
}

void AddRace(Scene& scene) {
  constexpr Entrant kRacers[] = {{"Racer 2", CarRace, {kSignalYellow, kInk, 2}},
                                 {"Racer 3", CarRace, {kSky, kTangerine, 3}},
                                 {"Racer 5", CarRace, {kSnow, kLeaf, 5}},
                                 {"Racer 6", CarRace, {kPlum, kLime, 6}}};
  constexpr Entrant kDrifters[] = {{"Drifter 8", CarStock, {kMagenta, kSnow, 8}},
                                   {"Drifter 9", CarStock, {kLime, kInk, 9}}};
  AIPath& route =
      AddRoute(scene, "Racing Line", Circuit(), true, {.cornering = 15, .braking = 3.6f, .topSpeed = 55, .room = 4.2f});
  route.AIConfigAsset = RacerTuning();
  int place = 0;
  for (const Entrant& racer : kRacers) {
    const Vec3 slot = GridSlot(place++);
    AddAiCar<RaceAIControl>(scene, racer, slot).CurrentHorizontalOffset = slot.x - kStartLine.x;
  }
  // The drifters arrive at each corner too fast on purpose.
  AIPath& driftLine =
      AddRoute(scene, "Drift Line", Circuit(), true, {.cornering = 16.5f, .braking = 3.6f, .topSpeed = 40});
  driftLine.AIConfigAsset = DrifterTuning();
  for (const Entrant& drifter : kDrifters) {
    auto& driver = AddAiCar<DriftAIControl>(scene, drifter, GridSlot(place++));
    driver.AIPath = driftLine;
    FitDriftTyres(*driver.Get<CarController>());
  }

  SceneObject& boostZone = scene.Add("Boost Zone", {kStartLine.x, 1, -65});
  boostZone.SetLayer(layer::kIgnoreRays);
  boostZone.Add<BoxCollider>(Vec3{2 * kHalfWidth, 4, 40}).SetTrigger();
  boostZone.Add<AITrigger>().BoostProbability = 0.6f;
}

void AddRally(Scene& scene) {
  AIPath& route =
      AddRoute(scene, "Rally Stage", RallyStage(), false, {.cornering = 9, .braking = 2, .topSpeed = 30, .room = 2});
  route.AIConfigAsset = RacerTuning();
  const Station& start = RallyStage().front();
  const float heading = SignedAngle(kRight, start.right, kUp);
  AddAiCar<RaceAIControl>(scene, {"Rally Driver", CarDirt, {kTeal, kSignalYellow, 3}}, start.position, heading).AIPath =
      route;
}

void AddPatrol(Scene& scene, SceneObject& quarry) {
  auto& patrol =
      AddAiCar<PursuitAIControl>(scene, {"Patrol Car", CarStock, {kCharcoal, kSnow}}, kIceRink + Vec3(27, 0, -12), -50);
  patrol.AIConfigAsset = PatrolTuning();
  patrol.TargetRB = quarry.Get<Body>();
  AddBeacon(patrol.Object(), {0, 1.62f, -0.2f});
}

Ref<CarController> Park(GameObjectType type, Vec3 position, float heading) {
  const auto car = Instantiate(CarTemplate(type).Get<CarController>(), {position, Euler(0, heading, 0)});
  car->BlockControl = false;
  // Nobody walks up to it here, so its driver is always aboard.
  car->playerModel = nullptr;
  return car;
}

}  // namespace

PlayerCars AddPlayerCars() {
  PlayerCars cars{.onTheGrid = Park(CarRace, GridSlot(kGridSlots - 2), 0)};
  cars.onTheGrid->Object().name = "Player Car";
  Vec3 bay{kPaddock.Max().x - 14, kRoadHeight, -17.5f};
  for (const GameObjectType type : {CarBike, CarDrag, CarDirt, CarStock, AirBoard}) {
    cars.inThePaddock.push_back(Park(type, bay, -90));
    bay.z += 7;
  }
  // The truck stands under its trailer, ready to couple.
  const Vec3 lorryPark{kPaddock.min.x + 20, kRoadHeight, -38};
  const Ref<CarController> truck = Park(CarTruck, lorryPark, 0);
  // The chase camera would otherwise start on the trailer's roof.
  truck->sizeOffset = TrailerDesign().body.shell->bounds.Size().z;
  cars.inThePaddock.push_back(truck);
  Instantiate(TrailerTemplate(), {.position = lorryPark + bodies::kFifthWheel - bodies::kKingpin + kBack * 0.3f});
  return cars;
}

void AddDrivers(Scene& scene, SceneObject& quarry) {
  AddRace(scene);
  AddRally(scene);
  AddPatrol(scene, quarry);
}

}  // namespace content::speedway
