/*
 * Puts the mission together and registers it as a scene. InstallMission only stores the builders;
 * BuildMission runs when the scene is loaded, and its early steps make the player, camera and
 * catapult that later steps take by reference. A newly spawned ship goes from the VehicleSpawner
 * to LaunchFromDeck, which sets the catapult to the ship's height and launches it. The catapult
 * holds the game states for during and after the launch.
 */
#include "content/space/mission/mission.h"

#include "combat/boarding/boarding_prompts.h"
#include "combat/boarding/vehicle_enter_exit_manager.h"
#include "combat/damage/health.h"
#include "combat/loadout/player_data.h"
#include "combat/loadout/vehicle_spawner.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/scenario/carrier_launch.h"
#include "combat/vehicles/game_agent.h"
#include "content/kit/synth.h"
#include "content/space/loadout/loadout.h"
#include "content/space/menus/mission_menus.h"
#include "content/space/menus/mission_states.h"
#include "content/space/mission/forces.h"
#include "content/space/mission/heavens.h"
#include "content/space/mission/mission_camera.h"
#include "content/space/mission/mission_screens.h"
#include "content/space/mission/mission_script.h"
#include "content/space/mission/outpost.h"
#include "content/space/mission/player_pilot.h"
#include "content/space/mission/touch_controls.h"
#include "content/space/mission_extras.h"
#include "content/space/ships/flight_sounds.h"
#include "content/space/ships/ship_recipe.h"
#include "content/space/ships/ships.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace content::space {
namespace {

// The carrier lies at the origin and points at the beacon.
constexpr Vec3 kBeacon{0, 0, 2300};
constexpr Vec3 kOutpost{-520, -60, 1900};
// The berth follows the outpost and comes to (-460, -30, 1710).
constexpr Vec3 kFreighterArrival{-190, 10, 1050}, kFreighterBerth = kOutpost + Vec3{60, 30, -190};

constexpr float kCatapultStart = -68, kCatapultEnd = 135;  // along the deck, and clear of its bow

// A fighter over the deck may dock, which repairs it, and comes out there again.
void AddDock(SceneObject& carrier) {
  // BuildCarrier puts this manager on the carrier, so it has to run before AddDock.
  VehicleEnterExitManager& dock = *carrier.Get<VehicleEnterExitManager>();
  dock.spawnPoint = carrier.AddChild("Dock Exit", {0, 14, 40});
  dock.onChildEntered.Listen(carrier, [&dock] {
    if (const auto health = dock.Child()->Get<Health>()) health->ResetHealth();
  });
  // A trigger, so that ships fly into it instead of striking it.
  carrier.AddChild("Dock").Add<BoxCollider>(Vec3{150, 110, 300}, kUp * 25.f).SetTrigger();
  auto& prompt = carrier.Add<HUDVehicleEnterExit>();
  prompt.FillFromHierarchy();
  prompt.overrideEnterExitPrompt = true;
  prompt.exitPromptOverride = "PRESS F TO LAUNCH";
}

CarrierLaunch& AddCarrier(Scene& scene) {
  SceneObject& carrier = scene.Add("Carrier");
  ships::BuildCarrier(carrier);
  AddDock(carrier);

  auto& catapult = carrier.Add<CarrierLaunch>();
  // Gathered after AddDock, so the list holds the dock's trigger as well as the hull's colliders.
  catapult.carrierColliders = carrier.GetAllInChildren<Collider>();
  catapult.launchStart = carrier.AddChild("Catapult Start", kForward * kCatapultStart);
  catapult.launchEnd = carrier.AddChild("Catapult End", kForward * kCatapultEnd);
  // In the launchCurve below, the last two keys are 1 apart in time, 3.6 apart in value, and share
  // the slope 3.6. Beyond the catapult's end the curve thus runs on straight, without a jolt.
  catapult.launchTime = 4;
  // At rest, then ever faster.
  catapult.launchCurve = Curve::FromKeys({{0, 0}, {0.45f, 0}, {1, 1, 3.6f, 3.6f}, {2, 4.6f, 3.6f, 3.6f}});
  // Full throttle comes at 0.45, just where launchCurve begins to rise.
  catapult.throttleCurve = {{0.2f, 0}, {0.45f, 1}};
  catapult.rumbleCurve = {{0.2f, 0}, {0.5f, 0.3f}, {1, 0.5f}};
  catapult.launchingGameState = states::Launching();
  catapult.launchingFinishedGameState = states::Gameplay();
  catapult.launchAudio = AddSound(carrier, flight_sounds::Catapult());
  catapult.launchAudio->positional = false;
  catapult.launchAudioDelay = 1.7f;
  return catapult;
}

// The catapult carries each ship just clear of the deck.
void LaunchFromDeck(CarrierLaunch& catapult, Ref<Vehicle> ship) {
  const float height = ship->vehicleClass == vehicle_classes::Fighter() ? 2.4f : 9;
  // Both ends get the same height, which keeps the run level. They serve every ship in turn, so
  // they must be set before Launch.
  catapult.launchStart->SetLocalPosition({0, height, kCatapultStart});
  catapult.launchEnd->SetLocalPosition({0, height, kCatapultEnd});
  catapult.Launch(ship);
}

void AddPlayerShip(Scene& scene, GameAgent& player, CarrierLaunch& catapult) {
  SceneObject& object = scene.Add("Vehicle Spawner");
  auto& spawner = object.Add<VehicleSpawner>();
  spawner.itemManager = AddItemManager(object);
  // The same transform that LaunchFromDeck later raises to suit the ship.
  spawner.vehicleSpawnPoint = catapult.launchStart;
  spawner.startingOccupant = player;
  spawner.startingChildVehicle = AddPilotOnFoot(scene);
  spawner.onVehicleSpawned.Listen(catapult, [&catapult](Ref<Vehicle> ship) { LaunchFromDeck(catapult, ship); });
}

void AddScenery(Scene& scene) {
  constexpr Vec3 kWreck{330, 40, 1750};
  // All in world coordinates. The second lane keeps the freighter's way clear: from its arrival
  // and berth it works out as x from -520 to 0, y from -130 to 110 and z from 900 to 1710. Moving
  // either end moves the lane too.
  AddAsteroidField(scene, kBeacon,
                   {.spheres = {{kOutpost, 300}, {kFreighterBerth, 220}, {kBeacon, 330}, {kWreck, 140}, {kZero, 600}},
                    .lanes = {{kBeacon / 2.f, {130, 130, kBeacon.z / 2}},
                              Bounds::Between({kFreighterBerth.x - 60, -130, kFreighterArrival.z - 150},
                                              {0, 110, kFreighterBerth.z})}});
  AddFiringRange(scene, {0, 0, 800});
  AddPracticeDrone(scene, {40, 14, 620});
  AddWreck(scene, kWreck, {15, 50, 25});
  AddDebris(scene, kWreck, 110, 14);
}

void BuildMission(Scene& scene) {
  // Must come before AddMissionCamera, which looks for the RumbleManager on the scene's roots.
  AddCombatManagers(scene, true);
  AddMissionStates(scene);
  VehicleCamera& camera = AddMissionCamera(scene);
  GameAgent& player = AddPlayerAgent(scene);
  CarrierLaunch& catapult = AddCarrier(scene);
  AddPlayerShip(scene, player, catapult);

  AddScenery(scene);
  AddOutpost(scene, kOutpost);
  AddEscorts(scene, player, kZero);
  // The gate is centred at z = 330, well past the catapult's end at 135, so the player reaches it
  // only after leaving the deck.
  AddFreighterRun(scene, player, {{0, 0, 330}, {600, 600, 40}}, kFreighterArrival, kFreighterBerth);
  // Braces evaluate from left to right, so the beacon is made before the raiders' waves.
  ScriptMission(scene, {player, catapult, AddBeacon(scene, kBeacon), AddRaiderWaves(scene, kBeacon)});

  AddTouchControls(scene, player, camera, catapult);
  AddPilotPrompts(scene, player);
  AddMissionMenus(scene);
  AddOpeningFade(scene, "Raid on the Outpost");
}

}  // namespace

void InstallMission() {
  // Goes through every layer, its own included, so that boarding zones meet characters and nothing
  // else.
  for (int other = 0; other < kLayerCount; ++other)
    physics::SetLayersCollide(layer::kBoarding, other, other == layer::kCharacter);
  DefineFlightAxes();
  scenes::Register(std::string(kMissionScene), BuildMission);
  scenes::Register(std::string(kShowroomScene), BuildShowroom);
}

}  // namespace content::space
