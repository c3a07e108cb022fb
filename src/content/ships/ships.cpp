/*
 * Assembles the flyable spaceship and the beam turret as prototypes, and lists them for the
 * vehicles tab. Each builder adds meshes and colliders, makes the object enterable, then hangs an
 * eye and a gun on it. The vehicle component comes last, because it is handed the parts made
 * before it: seat or rotors, label, and the objects to switch when someone gets in. The eye and
 * the signs of life start inactive, while the turret's vacancy arrow starts active. `InstallShips`
 * sets up the combat side and the explosion template.
 */
#include "content/ships/ships.h"

#include "combat/targeting/target_selector.h"
#include "combat/weapons/aim_controller.h"
#include "combat/weapons/gun_weapon.h"
#include "content/kit/effects.h"
#include "content/kit/icons.h"
#include "content/kit/materials.h"
#include "content/kit/screen.h"
#include "content/kit/synth.h"
#include "content/ships/ship_models.h"
#include "content/space/modules/module_kit.h"
#include "content/space/modules/ship_kit.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "sandbox/modes/car_enter_trigger.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/vehicles/camera_boom.h"
#include "sandbox/vehicles/start_ship_vehicle.h"
#include "sandbox/vehicles/turret_sight.h"
#include "sandbox/vehicles/turret_vehicle.h"

namespace content {
namespace {

using namespace ship_models;
using namespace Ulvard::Terrolan;

constexpr Vec3 kIconView{24, 215, 0};

// Gives the left twin of a point on the right, matching the mirrored halves of the models.
Vec3 Mirror(Vec3 point) { return {-point.x, point.y, point.z}; }

Asset<SoundClip> EngineHum() {
  // Made on the first call and kept, so all ships share one clip. In 1.5 seconds the tones make 84
  // * 1.5 = 126 and 252 * 1.5 = 378 whole cycles, so they end where they began when the clip
  // loops.
  static const auto clip =
      Synthesize({.name = "Spaceship Hum",
                  .length = 1.5f,
                  .tones = {{.wave = Wave::Triangle, .pitch = Curve::Constant(84), .wobbleRate = 6, .tremolo = 0.25f},
                            {.pitch = Curve::Constant(252), .volume = 0.3f, .wobbleRate = 2, .vibrato = 0.02f},
                            {.wave = Wave::Noise, .volume = 0.5f, .lowPass = Curve::Constant(600)}},
                  .loudness = 0.35f,
                  .loops = true});
  return clip;
}

// Both can be carried about and erased like a building piece, and are entered from within `reach` of their middle.
void MakeEnterable(SceneObject& root, BodySettings body, float reach, Vec3 exit) {
  root.tag = tag::kBuildings;
  root.SetLayer(layer::kGravyGunObject);
  root.Add<Body>(body);
  auto& grabbable = root.Add<InteractableGravyObject>();
  // All three flags follow the body: set for the kinematic turret, clear for the ship, which must
  // stay free to move.
  grabbable.isKinematicable = grabbable.setRbKinematicOnCollision = grabbable.setVelocityZero = body.kinematic;

  SceneObject& entry = root.AddChild("Entry");
  // The trigger is far wider than the vehicle, so it is kept off the root's layer, where it would
  // stand in the way of rays.
  entry.SetLayer(layer::kIgnoreRays);
  entry.Add<SphereCollider>(reach, kUp).SetTrigger();
  // A child of the root, so the way out moves and turns with the vehicle. The ship's is 3.3 to the
  // left, beyond the wing collider's 2.45.
  entry.Add<CarEnterTrigger>()._exitPoint = root.AddChild("Exit Point", exit);
}

SceneObject& AddEye(SceneObject& parent, Vec3 position) {
  SceneObject& eye = parent.AddChild("Camera", position);
  eye.tag = kMainCameraTag;
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = 65;
  // Leaves out the view model layer and draws all others.
  camera.layers = ~LayerMask::Of(layer::kViewModel);
  eye.Add<SoundListener>();
  // Inactive from the start, so that neither this camera nor its listener competes with the ones
  // in use while nobody is aboard.
  eye.SetActive(false);
  return eye;
}

// The barrels are not where the eye is, so they turn to whatever is under the crosshair.
SceneObject& AddSightedGun(SceneObject& parent, SceneObject& eye) {
  SceneObject& gun = parent.AddChild("Gun");
  gun.Add<Module>();
  gun.Add<TargetSelector>();
  auto& aiming = gun.Add<AimController>();
  aiming.FillFromHierarchy();
  // Set after the fill, so the eye stands as the origin whatever the fill has found.
  aiming.aimOrigin = eye;
  aiming.raycastAimMask = kRayLayers;
  return gun;
}

// The pilot, the flames and the noise.
SceneObject& AddSignsOfLife(SceneObject& ship) {
  // Pilot, hum and flames hang under one object, so a single switch shows or hides them together.
  SceneObject& life = ship.AddChild("Under Way");
  AddModel(life.AddChild("Pilot", kShipSeat), SharedMesh("Pilot", Pilot));
  AddLoop(life, EngineHum());
  for (const Vec3& nozzle : {kShipNozzle, Mirror(kShipNozzle)}) {
    // Turned round so that the flame blows backwards. At speed 6 for 0.16 to 0.24 seconds it is
    // about 1 to 1.4 m long, and simulating it in local space keeps it at the nozzle however fast
    // the ship flies.
    AddParticles(life.AddChild("Nozzle", nozzle, {0, 180, 0}), "Exhaust",
                 {.loops = true,
                  .rate = 50,
                  .coneAngle = 3,
                  .lifetime = {0.16f, 0.24f},
                  .speed = 6,
                  .size = {0.6f, 0.75f},
                  .sizeOverLife = {{0, 1}, {1, 0.15f}},
                  .colorOverLife = {{0, palette::kIce}, {0.4f, palette::kPlasma}, {1, palette::kCobalt.WithAlpha(0)}},
                  .inWorldSpace = false},
                 materials::Blaze());
  }
  life.SetActive(false);
  return life;
}

// A plate on the tail, where the pilot's camera sees it.
Text& AddHealthPlate(SceneObject& ship) {
  SceneObject& plate = ship.AddChild("Health Plate", {0, 1.5f, -2.05f}, {20, 0, 0});
  plate.Add<Canvas>().space = Canvas::Space::World;
  // The face of 132 by 56 units comes out about 1.06 by 0.45 m.
  plate.SetLocalScale(Vec3(0.008f));
  SceneObject& face = AddImage(plate, "Face", Sized({132, 56}), nullptr, palette::kPanel).Object();
  face.Get<Image>()->cornerRadius = 18;
  AddImage(face, "Heart", At(Align::Left, {27, 0}, Vec2(34)), icons::Heart(), palette::kCoral);
  // The vehicle receives this text as its health label; "100" is only what it shows at first.
  return AddText(face, "Ship Health", Filling(48, 0, 8, 0), "100", {.size = 42, .bold = true});
}

void BuildSpaceship(SceneObject& ship) {
  AddModel(ship, SharedMesh("Spaceship", ShipHull));
  AddModel(ship.AddChild("Canopy"), SharedMesh("Spaceship Canopy", ShipCanopy), materials::Glass()).castsShadow = false;
  AddModel(ship.AddChild("Lamps"), SharedMesh("Spaceship Lamps", ShipLamps), materials::Glow());
  const Surface slippery{.friction = 0.05f};
  // One box for the fuselage and one for the wings stand in for the detailed mesh. Low friction
  // lets the ship slide along what it touches.
  ship.Add<BoxCollider>(Vec3{1.9f, 2, 4.6f}, Vec3{0, 1.03f, 0.1f}).SetSurface(slippery);
  ship.Add<BoxCollider>(Vec3{4.9f, 0.4f, 2}, Vec3{0, 0.92f, -0.4f}).SetSurface(slippery);
  // Its top speed is 45 / drag, and it rolls at up to 2 / angular drag.
  MakeEnterable(
      ship,
      {.mass = 900, .drag = 1.6f, .angularDrag = 1.6f, .gravity = false, .interpolated = true, .continuous = true},
      4.2f, {-3.3f, 0.3f, 0.8f});

  // The pivot sits 1.6 above the ship's origin and the eye is offset from it, which puts the eye
  // 3.7 up and 7.8 behind. It has to exist before the gun, which aims from it.
  SceneObject& eye = AddEye(ship.AddChild("Camera Boom", {0, 1.6f, 0}), {0, 2.1f, -7.8f});
  eye.Add<CameraBoom>();
  space::AddGun(AddSightedGun(ship, eye), {.bolt = {.name = "Spaceship Bolt",
                                                    .color = palette::kPlasma,
                                                    .speed = 150,
                                                    .range = 350,
                                                    .radius = 0.15f,
                                                    .length = 6},
                                           .muzzles = {kShipMuzzle, Mirror(kShipMuzzle)}});

  auto& vehicle = ship.Add<StartShip_Vehicle>();
  vehicle._playerRoot = ship.AddChild("Seat", kShipSeat);
  vehicle._healthLabel = AddHealthPlate(ship);
  // Both were left inactive above and are handed over here for the vehicle to switch on.
  vehicle._objectsToActive = {eye, AddSignsOfLife(ship)};
}

// An arrow that hangs over the seat of a turret that is free.
SceneObject& AddVacancyArrow(SceneObject& yoke) {
  const auto arrow = [] {
    return Model{Cone(0.24f, 0.3f, 0, 6).Turned({180, 0, 0}), Cylinder(0.1f, 0.25f, 6).At({0, 0.27f, 0})}.Painted(
        palette::kLime);
  };
  // The z is that of the seat in `TurretYoke`, and being a child of the yoke keeps the arrow over
  // the seat as the turret turns.
  SceneObject& marker = yoke.AddChild("Vacancy", {0, 2.35f, -1.35f});
  AddModel(marker, SharedMesh("Vacancy Arrow", arrow), materials::Glow()).castsShadow = false;
  return marker;
}

void BuildTurret(SceneObject& turret) {
  AddModel(turret, SharedMesh("Sandbox Turret Base", TurretBase));
  turret.Add<BoxCollider>(Vec3{2.2f, 0.5f, 2.2f}, Vec3{0, 0.25f, 0});
  turret.Add<BoxCollider>(Vec3{1.2f, 1.5f, 1.2f}, Vec3{0, 1.25f, 0});
  MakeEnterable(turret, {.mass = 400, .angularDrag = 3, .kinematic = true, .interpolated = true}, 3, {0, 0.3f, -2.5f});

  // The yoke turns on the base and the cradle pitches on the yoke, so each mesh needs its own
  // object. Placing the cradle at the trunnion makes its local rotation swing the gun about the
  // pins.
  SceneObject& yoke = turret.AddChild("Turret Yoke");
  AddModel(yoke, SharedMesh("Sandbox Turret Yoke", TurretYoke));
  SceneObject& cradle = yoke.AddChild("Turret Cradle", kTrunnion);
  AddModel(cradle, SharedMesh("Sandbox Turret Gun", TurretGun));
  AddModel(cradle.AddChild("Coils"), SharedMesh("Sandbox Turret Coils", TurretCoils), materials::Glow());
  // Hung on the yoke and not on the cradle, so the eye turns with the gunner but is not swung
  // about the trunnion when the gun pitches. The sight is given the cradle instead.
  SceneObject& eye = AddEye(yoke, kTrunnion + Vec3{0, 0.95f, -1.35f});
  eye.Add<TurretSight>().cradle = cradle;
  // The gun hangs on the cradle at its origin, so the muzzle can be given in the gun model's own
  // space.
  space::AddBeam(AddSightedGun(cradle, eye),
                 {.color = palette::kMagenta, .muzzle = kTurretMuzzle, .range = 250, .width = 0.4f});

  auto& vehicle = turret.Add<Turret_Vehicle>();
  vehicle._horizontalRotor = yoke;
  vehicle._verticalRotor = cradle;
  vehicle._objectsToActive = {eye};
  // The arrow spans heights 2.2 to about 2.75 and the eye is at 2.6 in the same spot, so the arrow
  // has to go while the eye is in use.
  vehicle._objectsToDeactive = {AddVacancyArrow(yoke)};
}

Kind AsKind(GameObjectType type, std::string label, Lock lock, void (*build)(SceneObject&), Model (*whole)()) {
  // An owned copy, since the functions below capture the name by value and run after this call has
  // returned.
  const std::string name(NameOf(type));
  return {.type = type,
          .label = std::move(label),
          .tab = Tab::Vehicles,
          .lock = lock,
          .prototype = [name, build]() -> SceneObject& { return Prototype(name, build); },
          .icon = Portrait(
              name, [whole] { return whole().ToMesh(); }, kIconView)};
}

}  // namespace

Kinds ShipKinds() {
  return {AsKind(GameObjectType::SpaceShip_0, "Star Hopper", Lock::ForAd, BuildSpaceship,
                 [] {
                   return Model{ShipHull(), ShipCanopy(), ShipLamps()};
                 }),
          AsKind(GameObjectType::Turret_0, "Beam Turret", Lock::Free, BuildTurret, [] {
            // Puts the pieces together as the hierarchy does: the gun and coils are modelled about
            // the trunnion and must be raised to it, or they would lie at ground level in the
            // icon.
            return Model{TurretBase(), TurretYoke(), (TurretGun() + TurretCoils()).At(kTrunnion)};
          })};
}

void InstallShips() {
  space::InstallCombat();
  // The template is found by this path, so the string must match the one that asks for it. The
  // explosion is raised by one unit so that it bursts around the hull and not at the ship's feet.
  assets::RegisterTemplate("Prefabs/Effects/StarShipExplosion", []() -> SceneObject& {
    return Prototype("StarShipExplosion", [](SceneObject& effect) { AddExplosion(effect, 4).SetLocalPosition(kUp); });
  });
}

}  // namespace content
