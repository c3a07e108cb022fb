/*
 * Builds the yard where wheeled tanks are driven: camera, grounds, tanks, manager and HUD, in that
 * order. The camera comes first because the target markers turn to it, each turret takes it as its
 * aim, and the manager and the HUD hold its orbit. Each tank hands back its gun controller, and
 * the list of these goes to the HUD, which ties them all to one fire pad. Touch pads pose as
 * keyboard keys, so driving has a single set of inputs on every device.
 */
#include "content/driving/panels.h"
#include "content/gameplay/control_kit.h"
#include "content/gameplay/hud.h"
#include "content/kit/effects.h"
#include "content/kit/icons.h"
#include "content/kit/key_hints.h"
#include "content/kit/materials.h"
#include "content/scenery/house.h"
#include "content/scenery/nature.h"
#include "content/scenery/props.h"
#include "content/scenery/structure.h"
#include "content/tanks/tank_recipe.h"
#include "content/tanks/tanks.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "player/controls/device_drivers.h"
#include "player/controls/look_joystick.h"
#include "sandbox/tanks/anti_stuck.h"
#include "sandbox/tanks/billboard_fx.h"
#include "sandbox/tanks/guns_controller.h"
#include "sandbox/tanks/turret_controller.h"
#include "sandbox/tanks/yard/camera_orbit.h"
#include "sandbox/tanks/yard/vehicle_controller.h"
#include "sandbox/tanks/yard/vehicles_manager.h"

namespace content {
namespace {

using namespace palette;
using namespace tanks;

constexpr float kYard = 70;  // from its middle to its wall

// One row for each tank. The body is not in the row: it comes from ArmouredCar, asked with the
// same index, so rows and bodies have to stay in step.
struct Entrant {
  const char* name;
  Cannon cannon;
  float topSpeed;  // km/h
};

constexpr Entrant kEntrants[] = {{"Terrier", {.reloadTime = 0.6f, .calibre = 1}, 55},
                                 {"Mastiff", {.reloadTime = 0.9f, .calibre = 1.5f}, 45},
                                 {"Whippet", {.reloadTime = 0.17f, .calibre = 0.5f}, 70}};

// The index picks the row, the body and the place: 0, 1 and 2 stand at x = -8, 0 and 8. FitOut has
// to run before the turret and the gun are fetched, since both are dereferenced without a check.
// The gun controller is returned so that the HUD can wire the trigger to it.
GunsController& AddWheeledTank(Scene& scene, int index, SceneObject& camera) {
  const Entrant& entrant = kEntrants[index];
  const TankBody& body = ArmouredCar(index);
  SceneObject& root = scene.Add(entrant.name, {8.f * (index - 1), 0.1f, -40});
  auto& tank = root.Add<game::VehicleController>();
  FitOut(tank, body, 4000, entrant.cannon);
  tank.topSpeed = entrant.topSpeed;
  tank.motorForce = 2200;
  tank.maxBrakeTorque = 3500;
  root.Get<TurretController>()->cam = camera;

  // The rear axle steers against the front one.
  constexpr float kLock[] = {26, 0, -12};
  // The axle number indexes kLock, which has three entries, so gear.count must not go above 3.
  for (const float side : {-1.f, 1.f}) {
    for (int axle = 0; axle < body.gear.count; ++axle) {
      const SprungWheel sprung = AddWheel(root, body, side, axle);
      // The feeler sits on the collider's own object, one for each wheel, whatever its axle.
      FeelForKerbs(sprung.collider.Object().Add<VehiclesAntiStuckSystem>(), sprung, body.gear);
      // A lock of 0 also marks the wheel as one that does not steer, which is the case for the
      // middle axle. At full lock the front wheels stand at 26 degrees and the rear ones at 12 the
      // other way, which tightens the turn.
      tank.wheels.push_back({.wheelC = sprung.collider,
                             .wheelT = sprung.model,
                             .steering = kLock[axle] != 0,
                             .steeringAngle = kLock[axle]});
    }
  }
  return *root.Get<GunsController>();
}

// The pivot starts 4 above the place of the middle tank, and the eye hangs 10 behind it as its
// child, so turning the pivot swings the eye round on a sphere.
CameraOrbit& AddOrbitingCamera(Scene& scene) {
  SceneObject& pivot = scene.Add("Camera Pivot", {0, 4, -40});
  pivot.Add<StepInterpolation>();
  SceneObject& eye = pivot.AddChild("Orbiting Camera", kBack * 10.f);
  eye.tag = kMainCameraTag;
  eye.Add<Camera>();
  eye.Add<SoundListener>();
  auto& orbit = eye.Add<CameraOrbit>();
  orbit.cameraFOV = 60;
  orbit.aimingCameraFOV = 35;
  orbit.aimingTime = 10;
  orbit.MouseSensitivity = 1.5f;
  orbit.OrbitDampening = 16;
  orbit.minRotation = -18;
  orbit.maxRotation = 70;
  orbit.stabilizeWeapons = true;
  orbit.pitch = 6;
  return orbit;
}

// One side is laid out along +z and then turned by quarters. Each block runs from -70 to 71.5, so
// it goes 1.5 too far at one end alone: that fills one corner, and the next wall starts where it
// stops.
void AddWalls(Scene& scene) {
  for (const float heading : {0.f, 90.f, 180.f, 270.f}) {
    Structure wall(scene.Add("Wall", {}, {0, heading, 0}));
    wall.Block({-kYard, 0, kYard}, {kYard + 1.5f, 2.2f, kYard + 1.5f}, kStone, materials::Bricks());
    // Yellow and charcoal kerbs are 5 long and repeat every 10, with the dark ones set off by 5,
    // so they alternate without gaps. Fourteen pairs cover 140, which is twice kYard: a change of
    // kYard needs a new count.
    wall.Trim(Box({5, 0.25f, 1.7f})
                  .Painted(kSignalYellow)
                  .Repeated(14, kRight * 10.f)
                  .At({-kYard + 2.5f, 2.3f, kYard + 0.75f}));
    wall.Trim(
        Box({5, 0.25f, 1.7f}).Painted(kCharcoal).Repeated(14, kRight * 10.f).At({-kYard + 7.5f, 2.3f, kYard + 0.75f}));
    wall.Finish();
  }
}

void AddObstacleCourse(Scene& scene) {
  Structure ground(scene.Add("Yard"), tag::kDirt);
  // The sheets lie 0.02 up, so that they do not share a plane with ground at zero height and
  // flicker against it.
  ground.Trim(Sheet({30, 22}).At({0, 0.02f, -42}).Painted(kStone), materials::Tiles());
  ground.Trim(Sheet({14, 92}).At({0, 0.02f, 15}).Painted(kSand), materials::Soil());
  // Mirroring keeps the strip at x = -36 and adds one at x = 36: the first runs under the logs,
  // the second under the ramps.
  ground.Trim(Sheet({12, 90}).At({-36, 0.02f, 0}).Mirrored().Painted(kSand), materials::Soil());
  ground.Finish(false);

  Structure course(scene.Add("Course"));
  // Odd logs lie at x = -38.5 and even ones at -33.5, each 6 long, so the left and the right
  // wheels are lifted in turn. Their middles are at 0.05 with a radius of 0.3, which leaves 0.35
  // above the ground.
  for (int log = 0; log < 7; ++log) {
    course.Solid(Cylinder(0.3f, 6, 8)
                     .Turned({0, 0, 90})
                     .At({log % 2 ? -38.5f : -33.5f, 0.05f, -24 + 4.f * log})
                     .Painted(kWalnut));
  }
  // A cone is placed by the middle of its height. Lifting one that is 2.2 tall by 1 leaves its rim
  // 0.1 under the ground, so that wheels meet no step at its foot.
  for (const Vec3& place : {Vec3{-36, 0, 22}, Vec3{-20, 0, 48}, Vec3{22, 0, -12}}) {
    course.Solid(Cone(9, 2.2f, 2.5f, 9).At(place + kUp).Faceted().Painted(kDirt), materials::Soil());
  }
  course.Finish();
  AddRamp(scene, {36, 0, -10}, 0, {8, 2.2f, 11});
  AddRamp(scene, {36, 0, 34}, 180, {8, 2.2f, 11}, kCobalt);
}

// A stack of crates under a marker that always faces the camera.
void AddTarget(Scene& scene, Vec3 position, int rows, SceneObject& camera) {
  AddCrateStack(scene, position, rows);
  // The rings are made lying flat and are then tipped by 90 degrees to stand upright. The mesh is
  // shared under its name by every target, so the shape must not depend on the position or on the
  // number of rows.
  const auto marker = [] {
    const Model rings{Torus(0.62f, 0.12f).Painted(kCherry), Cylinder(0.52f, 0.06f).Painted(kSnow),
                      Cylinder(0.24f, 0.12f).Painted(kCherry)};
    return rings.Turned({90, 0, 0});
  };
  // The marker's height follows the stack: 3 rows put it at 4.4 and 5 rows at 6.4.
  SceneObject& sign = scene.Add("Target Marker", position + kUp * (rows + 1.4f));
  AddModel(sign, SharedMesh("Target Marker", marker), materials::Glow()).castsShadow = false;
  sign.Add<BillboardFX>().camTransform = camera;
}

void AddGrounds(Scene& scene, SceneObject& camera) {
  AddDaylight(scene);
  AddMeadow(scene, kYard);
  AddHorizon(scene, 300);
  AddWalls(scene);
  AddObstacleCourse(scene);
  AddTarget(scene, {-12, 0, -4}, 3, camera);
  AddTarget(scene, {0, 0, 20}, 5, camera);
  AddTarget(scene, {16, 0, 8}, 4, camera);
  AddLooseBall(scene, {8, 0, -12});
  AddHouse(scene, {.walls = kSand, .trim = kOlive, .bays = 5}, {0, 0, -61}, 0);
  AddHouse(scene, {.roof = House::Roof::Terrace, .storeys = 2}, {22, 0, 54}, 180);
  AddLookout(scene, {-58, 0, 58}, 8);
  AddWindmill(scene, {48, 0, 100}, 200);
  // The test takes the larger of the two distances because the yard is square. A place at (80, 10)
  // passes, since 80 is above 76, while (70, 75) is refused although it lies farther from the
  // middle.
  Scatter(scene, {Wild::Pine, Wild::Oak, Wild::Pine, Wild::Boulder}, 260, 2 * kYard, 11, [](Vec2 place) {
    return std::max(std::abs(place.x), std::abs(place.y)) > kYard + 6 ? std::optional(0.f) : std::nullopt;
  });
}

// A finger and the right stick swing the camera too. It reads the mouse itself.
void AddLooking(SceneObject& hud, CameraOrbit& orbit) {
  constexpr float kDegreesPerUnit = 0.18f;
  // The orbit already turns with the mouse, so without this zero a mouse movement would count
  // twice.
  AddLookArea(hud).Get<LookDriver>()->mouseScale = 0;
  // A move of 100 units turns the camera by 18 degrees. Pitch is subtracted, so that an upward
  // move lowers it.
  LookJoystick::OnMove->Listen(orbit, [&orbit](Vec2 delta) {
    orbit.yaw += delta.x * kDegreesPerUnit;
    orbit.pitch -= delta.y * kDegreesPerUnit;
  });
}

// The pads feed key presses and call no tank directly, so whichever tank listens to the keys
// answers them, and swapping tanks needs no rewiring.
void AddTouchKeys(SceneObject& hud) {
  const auto add = [&](const char* name, Align corner, Vec2 place, ButtonStyle style, const char* key) {
    AddPosingPad(hud, name, At(corner, place, Vec2(108)), std::move(style), fmt::format("<Keyboard>/{}", key));
  };
  add("Throttle", Align::BottomLeft, {186, 194}, {.icon = icons::ArrowUp()}, "w");
  add("Brake", Align::BottomLeft, {186, 78}, {.icon = icons::ArrowDown()}, "s");
  add("Steer Left", Align::BottomLeft, {72, 110}, {.icon = icons::ArrowLeft()}, "a");
  add("Steer Right", Align::BottomLeft, {300, 110}, {.icon = icons::ArrowRight()}, "d");
  add("Hand Brake", Align::BottomRight, {-76, 76}, {.icon = icons::HandBrake()}, "space");
}

void AddHud(Scene& scene, CameraOrbit& orbit, const Refs<GunsController>& guns) {
  SceneObject& hud = AddCanvas(scene, "Yard HUD");
  AddLooking(hud, orbit);
  AddMenuButton(hud);
  AddImage(hud, "Crosshair", Sized(Vec2(40)), icons::Target(), kWhite.WithAlpha(0.85f));
  // Nothing listens to this pad here: it poses as the C key, and the swap is left to whatever
  // answers that key.
  AddPosingPad(hud, "Next Tank", At(Align::TopRight, {-168, -60}, Vec2(88)),
               {.label = "Swap", .icon = icons::Reload(), .shortcuts = {"<Keyboard>/c", "<Gamepad>/buttonNorth"}},
               "<Keyboard>/c");
  // Every gun hears the one trigger, and gunsActive, read at the moment of the press, decides
  // which of them shoots. The capture refers to the controller itself and not to the loop's
  // variable, so it stays good after the loop.
  Signal<>& trigger = AddFirePad(hud).Add<PressSignals>().Pressed;
  for (GunsController& gun : Alive(guns)) {
    trigger.Listen(gun, [&gun] {
      if (gun.gunsActive) gun.Shoot();
    });
  }
  // A touch screen gets the pads in place of the key hints, never both.
  if (application::IsMobile()) return AddTouchKeys(hud);
  AddKeyHints(hud, {{"Forward", "<Keyboard>/w", "<Gamepad>/leftStick/up"},
                    {"Back", "<Keyboard>/s", "<Gamepad>/leftStick/down"},
                    {"Left", "<Keyboard>/a", "<Gamepad>/leftStick/left"},
                    {"Right", "<Keyboard>/d", "<Gamepad>/leftStick/right"},
                    {"Brake", "<Keyboard>/space", ""},
                    {"Zoom", "<Mouse>/rightButton", ""},
                    {"Next tank", "<Keyboard>/c", "<Gamepad>/buttonNorth"},
                    {"Previous tank", "<Keyboard>/v", ""}});
}

}  // namespace

void BuildTankYard(Scene& scene) {
  CameraOrbit& orbit = AddOrbitingCamera(scene);
  AddGrounds(scene, orbit.Object());
  Refs<GunsController> guns;
  for (int i = 0; i < Count(kEntrants); ++i) guns.push_back(AddWheeledTank(scene, i, orbit.Object()));
  scene.Add("Tank Manager").Add<VehiclesManager>().cam = orbit;
  AddHud(scene, orbit, guns);
}

}  // namespace content
