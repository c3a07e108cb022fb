/*
 * Sets up the ships that join a mission: raiders that warp in by waves, escorts for the player and
 * the carrier, and a freighter that jumps in when the player crosses a gate. Pilots are placed
 * while the scene is built, but raiders and escorts get their ships later from spawners, so code
 * that touches such a ship waits for the spawner's events. The freighter is built whole and kept
 * switched off until its warp. Events of the player's agent tell the wingmen whom to follow and
 * the gate which object to watch.
 */
#include "content/space/mission/forces.h"

#include "combat/ai/travel_behaviours.h"
#include "combat/effects/jet_exhaust.h"
#include "combat/effects/material_effects.h"
#include "combat/engines/engines.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/scenario/object_trigger.h"
#include "combat/scenario/warp.h"
#include "combat/scenario/waves.h"
#include "combat/tracking/tracker.h"
#include "combat/utilities/spawners.h"
#include "combat/utilities/timer.h"
#include "combat/vehicles/game_agent.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "content/space/effects/explosions.h"
#include "content/space/mission/ai_pilots.h"
#include "content/space/mission_extras.h"
#include "content/space/modules/identities.h"
#include "content/space/ships/flight_sounds.h"
#include "content/space/ships/ships.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace content::space {
namespace {

struct Raider {
  std::string_view name;
  void (*build)(SceneObject&);
  bool isCapitalShip = false;
  Hunting hunting = Hunting::Nearest;
};

constexpr Raider kJackal{"Jackal", ships::BuildJackal}, kBrute{"Brute", ships::BuildBrute};
// Shares the Jackal's name and hull, and differs only in whom its pilot goes for.
constexpr Raider kStalker{"Jackal", ships::BuildJackal, false, Hunting::Player};
constexpr Raider kDreadmaw{"Dreadmaw", ships::BuildDreadmaw, true};

// Released at the warp's speed, a fighter coasts about 200 m, so it stops well short of the camera.
constexpr float kWaveDistance = 750, kWarpLength = 450, kWarpTime = 0.7f;
constexpr float kArrivalHeight = 110;  // clear of the beacon

SceneObject& WarpFlash() {
  return Prototype("Warp Flash", [](SceneObject& flash) {
    AddParticles(flash, "Glare",
                 {.bursts = {{0, 2}},
                  .lifetime = 0.6f,
                  .speed = 0,
                  .size = 110,
                  .color = palette::kLilac,
                  .sizeOverLife = {{0, 0.3f}, {0.15f, 1}, {1, 0}}},
                 materials::Flare());
    AddSparks(flash, 22, palette::kIce).settings.gravity = 0;
    AddFarSound(flash, flight_sounds::WarpIn(), 350).playsWhenEnabled = true;
    // Twice the glare's 0.6 s. The flash is deactivated and not destroyed, which leaves it for the
    // pool to use again, and its sound plays anew each time it is enabled.
    flash.Add<DeactivateAfterLifetime>().lifeTime = 1.2f;
    flash.Add<FloatingOriginObject>();
  });
}

// It arrives as a streak of light.
SceneObject& RaiderTemplate(const Raider& raider) {
  static const auto glare =
      MakeAsset(Material{.name = "Warp Glare", .lit = false, .properties = {{kEmission, palette::kLilac}}});
  return Prototype(std::string(raider.name), [raider](SceneObject& ship) {
    raider.build(ship);
    ship.Add<SwapMaterial>().swapMaterialItems = {{materials::Paint(), glare}};
  });
}

PilotedVehicleSpawn& AddWarpSpawn(SceneObject& parent, const Raider& raider, Vec3 place, PatrolRoute& route) {
  SceneObject& object = parent.AddChild("Warp Spawn", place);
  auto& spawn = object.Add<SpaceshipWarpSpawn>();
  spawn.FillFromHierarchy();
  spawn.createOnStart = spawn.instantiatePilot = false;
  const std::string label(raider.name);
  spawn.pilotReference = raider.isCapitalShip ? AddCaptain(object, label, teams::Raiders(), route)
                                              : AddFighterPilot(object, label, teams::Raiders(), route, raider.hunting);
  spawn.vehicleReference = RaiderTemplate(raider).Get<Vehicle>();
  spawn.warpStart = object.AddChild("Warp Start", kBack * kWarpLength);
  spawn.warpEnd = object;
  spawn.animationTime = kWarpTime;
  // Fighters carry on with speed from the warp, which averages 450 / 0.7 = 643 m/s. A capital ship
  // is given none and stays where its warp ends.
  spawn.applyVelocityOnFinish = !raider.isCapitalShip;

  auto& flash = object.Add<ExplosionGenerator>();
  flash.usePoolManager = true;
  flash.explosionPrefab = WarpFlash();
  // Vehicle() is asked inside the handler, because no ship exists yet when the handler is added.
  spawn.onAnimationStarted.Listen(spawn, [&spawn] { spawn.Vehicle()->Get<SwapMaterial>()->Swap(); });
  spawn.onAnimationFinished.Listen(spawn, [&spawn] { spawn.Vehicle()->Get<SwapMaterial>()->Revert(); });
  spawn.onAnimationFinished.Listen(flash, &ExplosionGenerator::Explode);
  return spawn;
}

// They come in a V, with the first at its point.
WaveController& AddWave(Scene& scene, int number, const std::vector<Raider>& raiders, PatrolRoute& route) {
  constexpr Vec3 kRankStep{70, 12, -40};
  SceneObject& object = AddFloatingRoot(scene, fmt::format("Wave {}", number));
  auto& wave = object.Add<WaveController>();
  wave.FillFromHierarchy();
  wave.spawnDistanceFromCamera = kWaveDistance;
  for (int index = 0; index < Count(raiders); ++index) {
    // Integer division gives ranks 0, 1, 1, 2, 2 and the sign alternates sides: index 1 goes to
    // {-70, 12, -40}, index 2 to {70, 12, -40} and index 3 to {-140, 24, -80}.
    const Vec3 side{index % 2 ? -1 : 1, 1, 1};
    wave.spawners.push_back(
        AddWarpSpawn(object, raiders[index], kRankStep * side * static_cast<float>((index + 1) / 2), route));
  }
  return wave;
}

// `seat` puts the pilot on the spawn.
PilotedVehicleSpawn& AddEscortSpawn(Scene& scene, Vec3 position, const std::function<GameAgent&(SceneObject&)>& seat) {
  SceneObject& object = AddFloatingRoot(scene, "Escort Spawn", position);
  auto& spawn = object.Add<PilotedVehicleSpawn>();
  spawn.FillFromHierarchy();
  spawn.createOnStart = spawn.instantiatePilot = false;
  // Runs at once and is not kept, so a seat may capture locals by reference, and callers find the
  // pilot in pilotReference on return.
  spawn.pilotReference = seat(object);
  spawn.vehicleReference = Prototype("Escort", ships::BuildEscort).Get<Vehicle>();
  spawn.onSpawned.Listen(spawn, [&spawn] { spawn.Vehicle()->Object().name = spawn.Pilot()->label; });

  auto& scramble = object.Add<Timer>();
  scramble.startTimerOnEnable = true;
  // A timer of no length launches the escort once the scene runs, after callers have added their
  // own onSpawned listeners.
  scramble.duration = 0;
  scramble.onTimerFinished.Listen(spawn, &PilotedVehicleSpawn::Spawn);
  return spawn;
}

void AddWingmanOf(Scene& scene, GameAgent& player, std::string label, Vec3 start, Vec3 offset, PatrolRoute& route) {
  const auto seat = [&](SceneObject& spawn) -> GameAgent& { return AddWingman(spawn, label, offset, route); };
  auto& formation = *AddEscortSpawn(scene, start, seat).pilotReference->Get<SpaceshipFormationBehaviour>();
  player.onEnteredVehicle.Listen(formation, [&formation](Ref<Vehicle> leader) {
    // A null leader, or a vehicle without Engines, clears the target and sends the wingman on to
    // its patrol.
    formation.formationTarget = leader && leader->Get<Engines>() ? &leader->Object() : nullptr;
  });
  player.onDied.Listen(formation, [&formation] { formation.formationTarget = nullptr; });
}

}  // namespace

WavesController& AddRaiderWaves(Scene& scene, Vec3 battlefield) {
  // The first of each list takes the point of the V, so the Dreadmaw leads the last wave.
  const std::vector<Raider> kWaves[] = {
      {kStalker, kJackal, kStalker},
      {kBrute, kJackal, kJackal, kJackal, kJackal},
      {kJackal, kBrute, kBrute, kJackal, kJackal, kJackal},
      {kDreadmaw, kJackal, kJackal, kBrute},
  };
  PatrolRoute& route = AddRoute(scene, "Raider Route", battlefield, 500);
  auto& waves = scene.Add("Waves").Add<WavesController>();
  for (const std::vector<Raider>& raiders : kWaves) {
    waves.waveControllers.push_back(AddWave(scene, Count(waves.waveControllers) + 1, raiders, route));
  }
  // A dogfight wanders, so every other wave comes to the battlefield instead of to the player, and draws it back.
  for (int index = 1; index < Count(waves.waveControllers); index += 2) {
    WaveController& wave = *waves.waveControllers[index];
    // Reached for indices 1 and 3, the objects named Wave 2 and Wave 4, which come in at the pose
    // set here.
    wave.spawnInCameraView = false;
    wave.Object().SetPose(battlefield + kUp * kArrivalHeight, Euler(0, 180, 0));
  }
  return waves;
}

void AddEscorts(Scene& scene, GameAgent& player, Vec3 carrier) {
  constexpr float kPicketSight = 800;
  PatrolRoute& route = AddRoute(scene, "Picket Route", carrier + kUp * 70.f, 380);
  AddWingmanOf(scene, player, "Pepper", carrier + Vec3{-50, 36, -20}, {-46, 34, 130}, route);
  AddWingmanOf(scene, player, "Juniper", carrier + Vec3{56, 4, -60}, {52, 0, 100}, route);

  const auto seat = [&](SceneObject& spawn) -> GameAgent& {
    return AddFighterPilot(spawn, "Picket", teams::Fleet(), route);
  };
  PilotedVehicleSpawn& picket = AddEscortSpawn(scene, carrier + Vec3{-260, 70, 120}, seat);
  // The range belongs to the ship's tracker and not to the pilot, so it can be set only once the
  // ship has spawned.
  picket.onSpawned.Listen(picket, [&picket] { picket.Vehicle()->Get<Tracker>()->range = kPicketSight; });
}

void AddFreighterRun(Scene& scene, GameAgent& player, const Bounds& gate, Vec3 arrival, Vec3 destination) {
  constexpr float kJumpLength = 4000;
  SceneObject& run = AddFloatingRoot(scene, "Freighter Run", gate.center);
  auto& warp = run.Add<Warp>();
  warp.endPosition = arrival;
  // The jump starts 4000 m behind the arrival on the line to the destination, so the freighter
  // comes out already on its course. The two positions must differ, or there is no direction to
  // take.
  warp.startPosition = arrival - Normalized(destination - arrival) * kJumpLength;
  warp.warpTime = 1.2f;
  warp.warpPositionCurve = Curve::FromKeys({{0, 0, 3, 3}, {1, 1}});
  warp.warpAudio = AddSound(run, flight_sounds::WarpIn());
  warp.warpAudio->positional = false;
  warp.audioPosition = 0.4f;
  warp.rumbleLevel = 0.5f;
  // Both ends are plain positions that do not move with the run, so each origin shift is added by
  // hand.
  run.Get<FloatingOriginObject>()->Shifted.Listen(warp, [&warp](Vec3 offset) {
    warp.startPosition += offset;
    warp.endPosition += offset;
  });

  // Built where its recipe expects to be, at the root, and then carried by the run, since it is off until it arrives.
  SceneObject& freighter = scene.Add("Freighter", warp.startPosition);
  ships::BuildFreighter(freighter);
  freighter.SetParent(run);
  freighter.SetActive(false);
  warp.vehicle = freighter.Get<Vehicle>();
  // Comes after SetParent, because AddHauler looks for the FloatingOriginObject on the freighter's
  // root, which is now the run. The pilot is a child of the freighter and so is off with it.
  AddHauler(freighter, "Marigold", destination).startingVehicle = warp.vehicle;

  // The run already sits at the gate's centre, so the volume needs only a size.
  Collider& volume = run.AddChild("Gate").Add<BoxCollider>(gate.Size()).SetTrigger();
  auto& trigger = volume.Object().Add<ObjectTrigger>();
  player.onEnteredVehicle.Listen(
      trigger, [&trigger](Ref<Vehicle> ship) { trigger.triggerObject = ship ? &ship->Object() : nullptr; });
  trigger.onTriggered.Listen(warp, &Warp::StartWarp);
  // Turns the gate off after its first crossing, so that the jump happens once.
  trigger.onTriggered.Listen(volume, [&volume] { volume.Object().SetActive(false); });
}

}  // namespace content::space
