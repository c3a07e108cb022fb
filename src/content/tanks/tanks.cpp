/*
 * Turns a table of tracked tanks into catalogue kinds, and lays the mines that go with them. Each
 * kind holds a prototype function, so a tank is put together when it is asked for and not when the
 * list is made. BuildTank fits out the hull, adds a cabin through which the player gets in, and
 * then hangs a track on each side, joining wheels, skin, bones and damage. A torn track is a
 * prototype of its own.
 */
#include "content/tanks/tanks.h"

#include "app/layers.h"
#include "content/cars/recipes/vehicle_recipe.h"
#include "content/kit/effects.h"
#include "content/kit/icons.h"
#include "content/sandbox/fire_effects.h"
#include "content/tanks/tank_recipe.h"
#include "driving/vehicles/car_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "player/character/character_health.h"
#include "sandbox/tanks/anti_stuck.h"
#include "sandbox/tanks/tanks_controller.h"
#include "sandbox/tanks/track_damage.h"

namespace content {
namespace {

using namespace tanks;
using Tracks = TanksDamageController::Tracks;

// The body is a function and not a body, so that the table can be constant while the models are
// made on demand. A row without a lock is free, so Anvil alone needs an advertisement.
struct TankDesign {
  GameObjectType type;
  const char* label;
  const TankBody& (*body)();
  float mass;
  float topSpeed;  // km/h
  float health;
  Cannon cannon;
  Lock lock = Lock::Free;
};

// clang-format off
constexpr TankDesign kDesigns[] = {
    {GameObjectType::T72, "Bulldog", Bulldog, 6000, 20, 800, {.reloadTime = 0.6f, .calibre = 1}},
    {GameObjectType::Hastrel, "Anvil", Anvil, 8000, 19, 1200, {.reloadTime = 0.9f, .calibre = 1.5f, .traverse = 60},
     Lock::ForAd},
    {GameObjectType::Quenlot, "Skitter", Skitter, 4200, 23, 500, {.reloadTime = 0.17f, .calibre = 0.5f}},
};
// clang-format on

// It brings the mine's blast with it.
void BuildTornTrack(SceneObject& track) {
  track.SetLayer(layer::kGarbage);
  track.tag = tag::kBuildings;  // so that erasing the map clears it away
  // The collider below takes its size and centre from the mesh, so a reshaped model needs no new
  // numbers.
  const Bounds& extent = AddModel(track, SharedMesh("Torn Track", TornTrackModel)).mesh->bounds;
  track.Add<Body>(BodySettings{.mass = 120, .interpolated = true});
  track.Add<BoxCollider>(extent.Size(), extent.center);
  AddExplosion(track, 2.4f);
}

// Builds one side and records it in the tank's Track for that side. The side is -1 for the left,
// and mirrors every x.
SceneObject& AddTrack(TanksController& tank, const TankBody& body, Tracks which) {
  const bool left = which == Tracks::leftTrack;
  const float side = left ? -1 : 1;
  const RunningGear& gear = body.gear;
  SceneObject& root = tank.Object();
  Track& track = left ? tank.leftTrack : tank.rightTrack;
  for (int i = 0; i < gear.count; ++i) {
    // Hub 0 has to be the foremost one, with z above 0, because the grip is worked out as a share
    // of it. Hubs at z = 2, 1, 0, -1 and -2 would get 0.1, 0.55, 1, 0.55 and 0.1.
    const SprungWheel wheel = AddWheel(root, body, side, i);
    // The middle of a track holds on a slope, while its ends slide sideways so that the tank can turn.
    wheel.collider.sidewaysFriction.stiffness = Lerp(1.f, 0.1f, std::abs(gear.Hub(side, i).z) / gear.Hub(side, 0).z);
    // The end wheels are the ones that run into a kerb first, driving forwards or back.
    if (i == 0 || i == gear.count - 1) FeelForKerbs(wheel.collider.Object().Add<TanksAntiStuckSystem>(), wheel, gear);
    // The three lists run in parallel: one index means the same wheel in each. The bones go on to
    // the skin in this order, so it must agree with the rig of the track's mesh.
    track.wheelsCollider.push_back(wheel.collider);
    track.wheelsTransform.push_back(wheel.model);
    track.wheelsBones.push_back(root.AddChild("Track Bone", gear.Hub(side, i)));
  }

  SceneObject& band = root.AddChild(left ? "Left Track" : "Right Track", {side * gear.halfTrack, 0, 0});
  auto& skin = band.Add<RiggedRenderer>(body.track, TrackMaterial());
  skin.bones = track.wheelsBones;
  (left ? tank.leftTracksMat : tank.rightTracksMat) = skin;

  band.SetLayer(layer::kIgnoreRays);
  // The box reaches from the first hub to the last if the hubs lie evenly about the middle. It is
  // a trigger, so it carries no weight: that is left to the wheels.
  band.Add<BoxCollider>(Vec3{gear.width, gear.radius, 2 * gear.Hub(side, 0).z}, kUp * (gear.radius / 3)).SetTrigger();
  auto& fuse = band.Add<TrackDamage>();
  fuse.track = which;
  // The place is relative to the band, half a unit beyond its outer edge, so a track 0.6 wide is
  // dropped 0.8 out from its middle line.
  fuse.spawnPoint = band.AddChild("Torn Track Place", {side * (gear.width / 2 + 0.5f), 0.5f, 0});
  return band;
}

// It never runs: it lets the player in and out, and gives the chase camera something to follow.
CarController& AddCabin(SceneObject& root, const TankDesign& design) {
  const Bounds& extent = design.body().hull->bounds;
  auto& car = root.Add<CarController>();
  car.SetEnabled(false);
  car.VehicleName = NameOf(design.type);
  car.sizeOffset = 2;
  car.fireFx = AddBlaze(root, extent);
  AddEntry(car, extent, 0);
  // The design's health is kept by the cabin's car controller and not by TanksController.
  car.characterHealth->maxHealth = design.health;
  return car;
}

void BuildTank(SceneObject& root, const TankDesign& design) {
  const TankBody& body = design.body();
  auto& tank = root.Add<TanksController>();
  FitOut(tank, body, design.mass, design.cannon);
  tank.topSpeed = design.topSpeed;
  tank.maxBrakeTorque = 2200;
  tank.carController = AddCabin(root, design);

  auto& damage = root.Add<TanksDamageController>();
  damage.leftTrack = AddTrack(tank, body, Tracks::leftTrack);
  damage.rightTrack = AddTrack(tank, body, Tracks::rightTrack);
  // All the designs ask for this prototype by the same name, so nothing in it may depend on the
  // tank.
  damage.destroyTrack = Prototype("Torn Track", BuildTornTrack);
}

}  // namespace

Kinds TankKinds() {
  Kinds kinds;
  for (const TankDesign& design : kDesigns) {
    const std::string name(NameOf(design.type));
    // The name is a local of the loop and is copied, while the design is held by reference, which
    // works because kDesigns lasts as long as the program.
    const auto prototype = [name, &design]() -> SceneObject& {
      return Prototype(name, [&design](SceneObject& root) { BuildTank(root, design); });
    };
    const auto mesh = [&design] { return WholeMesh(design.body()); };
    kinds.push_back({.type = design.type,
                     .label = design.label,
                     .tab = Tab::Vehicles,
                     .lock = design.lock,
                     .prototype = prototype,
                     .icon = Portrait(name, mesh, {18, 228, 0})});
  }
  return kinds;
}

SceneObject& AddMine(Scene& scene, Vec3 position) {
  SceneObject& mine = scene.Add("Mine", position);
  mine.tag = tag::kMine;
  mine.SetLayer(layer::kIgnoreRays);
  AddModel(mine, SharedMesh("Mine", MineModel));
  // The ball reaches 0.5 above the ground, and as a trigger it notices what touches it without
  // stopping it.
  mine.Add<SphereCollider>(0.4f, kUp * 0.1f).SetTrigger();
  mine.Add<Mine>().explosionForce = 9000;
  return mine;
}

}  // namespace content
