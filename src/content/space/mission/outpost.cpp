/*
 * Builds the places of the mission: the platform with what stands on it, the ring and the practice
 * targets. Each public function makes a root at the given position and hangs models, colliders and
 * children on it in local coordinates; on the platform, the deck's surface is at height zero.
 * Offsets recur between the models, the lamps and the colliders, so a part that moves in one has
 * to move in the others.
 */
#include "content/space/mission/outpost.h"

#include "combat/boarding/ship_lander.h"
#include "combat/boarding/vehicle_enter_exit_manager.h"
#include "combat/camera/camera_target.h"
#include "combat/engines/engines.h"
#include "combat/scenario/air_targets.h"
#include "combat/utilities/spawners.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/scenery/props.h"
#include "content/space/deck_gun.h"
#include "content/space/mission_extras.h"
#include "content/space/ships/jets.h"
#include "content/space/ships/ship_recipe.h"
#include "content/space/ships/ships.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace content::space {
namespace {

using namespace palette;

constexpr float kPadWidth = 50, kPlatformWidth = 96;

SceneObject& AddMarkedPlace(Scene& scene, const std::string& name, Vec3 position, Vec3 extents) {
  SceneObject& place = AddFloatingRoot(scene, name, position);
  auto& mark = place.Add<Trackable>();
  mark.label = name;
  mark.trackableType = trackable_types::Drone();
  mark.variables = {LinkableVariable::Stored(kLabelKey, name)};
  // The extents are half sizes: the outpost's 25, 4 and 25 make a box 50 wide, as wide as the
  // landing pad.
  mark.trackingBounds = {kZero, extents};
  mark.SetRootTransform(place);
  return place;
}

Model PlatformModel() {
  constexpr float kEdge = kPlatformWidth / 2 - 0.5f;
  // Nineteen posts 5 apart run from -47.5 to 42.5. The corner at 47.5 is left for the first post
  // of the next side, which the quarter turns supply.
  const Model rail{Box({0.2f, 1.2f, 0.2f}, 0).At({-kEdge, 0.6f, kEdge}).Repeated(19, kRight * 5.f).Painted(kSilver),
                   Box({2 * kEdge, 0.16f, 0.26f}, 0).At({0, 1.2f, kEdge}).Painted(kTangerine)};
  const Model seams = Box({0.12f, 0.02f, kPlatformWidth - 2}, 0).At({-40, 0, 0}).Repeated(11, kRight * 8.f).Ringed(4);
  const Model markings{Torus(17, 0.7f, 32).Scaled({1, 0.04f, 1}), Box({2, 0.05f, 14}, 0).At({4.5f, 0, 0}).Mirrored(),
                       Box({7, 0.05f, 2}, 0)};
  // Drawn about its own middle and moved to {24, 0, 39} below. The windows in PlatformLamps and
  // the hut's collider use the same offset, and the mast at -6 puts its lamp at 18.
  const Model hut{Box({18, 6, 11}, 1).At(kUp * 3.f).Painted(kSnow),
                  Box({18.3f, 1, 11.3f}, 0.4f).At(kUp * 4.9f).Painted(kTangerine),
                  Box({2.4f, 3.2f, 0.4f}, 0.15f).At({0, 1.6f, -5.5f}).Painted(kSlate),
                  Ball(3.6f, 12).At({4, 6, 0}).Painted(kSilver), Rod({-6, 6, 0}, {-6, 19, 0}, 0.25f).Painted(kSilver)};
  // The flat layers end at different heights so that they do not flicker through each other: the
  // deck at 0, the seams at 0.01, the pad at 0.04 and the markings at about 0.075.
  return {Box({kPlatformWidth, 3, kPlatformWidth}, 0.6f).At(kDown * 1.5f).Painted(kSteel),
          seams.Painted(kSlate),
          Box({kPadWidth, 0.08f, kPadWidth}, 0).Painted(kSlate),
          markings.At(kUp * 0.05f).Painted(kSignalYellow),
          rail.Ringed(4),
          hut.At({24, 0, 39}),
          Rod({38, -2, 38}, {22, -34, 22}, 1.6f).Ringed(4).Painted(kTangerine),
          Rock(58, 5).At(kDown * 68.f).Painted(kStone)};
}

// Kept apart from PlatformModel because AddOutpost draws these parts with the glowing material.
// Along each side of the pad, eight lamps 6.25 apart stop at 18.75 and leave the corner at 25 to
// the next side.
Model PlatformLamps() {
  constexpr float kEdge = kPadWidth / 2;
  return {Box({0.6f, 0.2f, 0.6f}, 0)
              .At({-kEdge, 0.1f, kEdge})
              .Repeated(8, kRight * (kPadWidth / 8))
              .Ringed(4)
              .Painted(kMint),
          Box({3.4f, 1.2f, 0.2f}, 0).At({5, 2.8f, -5.5f}).Mirrored().At({24, 0, 39}).Painted(kSpark),
          Ball(0.7f).At({18, 19, 39}).Painted(kCoral)};
}

// The rails are higher than they look, so that nobody jumps into the void.
void AddPlatformColliders(SceneObject& outpost) {
  outpost.Add<BoxCollider>(Vec3{kPlatformWidth, 3, kPlatformWidth}, kDown * 1.5f);
  outpost.Add<SphereCollider>(52, kDown * 68.f);
  outpost.Add<BoxCollider>(Vec3{18, 6, 11}, Vec3{24, 3, 39});
  // Each child keeps its box 48 ahead of itself, and its heading carries the box round to its own
  // side.
  for (const float heading : {0.f, 90.f, 180.f, 270.f}) {
    SceneObject& rail = outpost.AddChild("Rail", {}, {0, heading, 0});
    rail.SetLayer(layer::kIgnoreRays);
    rail.Add<BoxCollider>(Vec3{kPlatformWidth, 5, 1}, Vec3{0, 2.5f, kPlatformWidth / 2});
  }
  SceneObject& pad = outpost.AddChild("Landing Pad");
  pad.SetLayer(layer::kLandingPad);
  // The top is at 0.04, level with the drawn pad and a little above the deck, so a ship that comes
  // down here meets the pad's layer before the deck's collider.
  pad.Add<BoxCollider>(Vec3{kPadWidth, 1, kPadWidth}, kDown * 0.46f);
}

void AddCrates(SceneObject& outpost) {
  constexpr Vec3 kPlaces[] = {
      {-19, 0.6f, 19}, {-20.4f, 0.6f, 19.3f}, {-19.7f, 1.65f, 19.1f}, {-21, 0.6f, 16}, {20, 0.6f, -20}};
  for (const Vec3& place : kPlaces) {
    SceneObject& crate = outpost.AddChild("Supply Crate", place);
    AddModel(crate, SharedMesh("Supply Crate", [] { return CrateModel(kTeal); }));
    crate.Add<BoxCollider>();
    crate.Add<Body>(BodySettings{.mass = 1.5f, .interpolated = true});
  }
}

void AddMannedGun(SceneObject& outpost) {
  Vehicle& gun = AddDeckGun(outpost, {-36, 0, 36}, -45);
  // The gun's tree must hold an object of this name, as the result is used unchecked. The view
  // hangs on it so that the eye turns with the head.
  SceneObject& head = *gun.Object().FindInTree("Deck Gun Head");
  gun.Object().Add<CameraTarget>().lookTarget = AddView(head, views::Cockpit(), 0, {0, 1.9f, -2.6f}).Object();
  auto& seat = gun.Object().Add<VehicleEnterExitManager>();
  seat.vehicle = gun;
  seat.specifyEnterableVehicleClasses = true;
  AddBoardingSpot(seat, {0, 1.1f, -4}, 0, {0, 1, -4}, 2.5f);
  AddBoardingLight(gun.Object(), kBack * 4.f);
}

// The ship is built before it is placed, because the height at which it stands is read from its
// own lander. It belongs to the scene and not to the platform, so the position is the scene's.
void ParkSpareFighter(Scene& scene, Vec3 position) {
  SceneObject& ship = scene.Add("Spare Fighter");
  ships::BuildSpareFighter(ship);
  ShipLander& lander = *ship.Get<ShipLander>();
  ship.SetPose(position + kUp * lander.landedHeight, Euler(0, -60, 0));
  ship.Get<Engines>()->activateEnginesAtStart = false;
  lander.SetLanded();
}

void BuildBalloon(SceneObject& target, Color color) {
  const auto model = [color] {
    return Model{Ball(6, 12).Painted(color), Torus(6, 1.1f, 12).Turned({90, 0, 0}).Painted(kSnow),
                 Ball(2.4f).At(kForward * 4.2f).Ringed(2).Painted(kSnow)};
  };
  // The mesh is asked for by the target's name, so targets of different colours need different
  // names.
  AddModel(target, SharedMesh(target.name, model));
  target.Add<Body>(BodySettings{.mass = 5, .gravity = false, .interpolated = true});
  target.Add<SphereCollider>(7);
  MakeDestructible(target, 40, 8);
}

void BuildSlidingTarget(SceneObject& target) {
  BuildBalloon(target, kTangerine);
  auto& slide = target.Add<DynamicAirTargetController>();
  slide.minSpeed = 15;
  slide.maxSpeed = 35;
  slide.minX = -70;
  slide.maxX = 70;
}

void BuildBobbingTarget(SceneObject& target) {
  BuildBalloon(target, kMagenta);
  auto& bob = target.Add<StaticAirTargetController>();
  // Ends at the height where it began, so one bob can run into the next without a jump.
  bob.bobCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
  bob.bobLength = 22;
  bob.minBobSpeed = 0.15f;
  bob.maxBobSpeed = 0.3f;
}

}  // namespace

Trackable& AddOutpost(Scene& scene, Vec3 position) {
  SceneObject& outpost = AddMarkedPlace(scene, "Outpost", position, {kPadWidth / 2, 4, kPadWidth / 2});
  AddModel(outpost, SharedMesh("Outpost", PlatformModel));
  AddModel(outpost, SharedMesh("Outpost Lamps", PlatformLamps), materials::Glow()).castsShadow = false;
  AddPlatformColliders(outpost);
  AddCrates(outpost);
  AddMannedGun(outpost);
  // 36 to the side is clear of the pad, which ends at 25, and still on the deck, which ends at 48.
  ParkSpareFighter(scene, position + Vec3{36, 0, 4});
  return *outpost.Get<Trackable>();
}

Trackable& AddBeacon(Scene& scene, Vec3 position) {
  constexpr float kRadius = 60;
  SceneObject& beacon = AddMarkedPlace(scene, "Beacon", position, Vec3(kRadius));
  // A torus lies flat, so the frame is turned to stand upright. Its six blocks then fall at the
  // same points of the circle as the halos, which are ringed about the forward axis and need no
  // turn.
  const auto frame = [] {
    return Model{Torus(kRadius, 2.4f, 24).Painted(kSilver),
                 Box({12, 9, 9}, 1.5f).At(kForward * kRadius).Ringed(6).Painted(kSignalYellow)}
        .Turned({90, 0, 0});
  };
  // The outer edge at 56.3 stays within the frame's inner edge at 57.6, so the two do not cut into
  // each other.
  const auto glow = [] { return Torus(kRadius - 5, 1.3f, 32).Turned({90, 0, 0}).Painted(kPlasma); };
  const auto halos = [] { return Ball(16).At(kUp * kRadius).Ringed(6, kForward).Painted(kSky.WithAlpha(0.35f)); };
  AddModel(beacon, SharedMesh("Beacon", frame)).castsShadow = false;
  AddModel(beacon, SharedMesh("Beacon Glow", glow), materials::Glow()).castsShadow = false;
  AddModel(beacon, SharedMesh("Beacon Halos", halos), HaloMaterial()).castsShadow = false;
  return *beacon.Get<Trackable>();
}

void AddFiringRange(Scene& scene, Vec3 position) {
  SceneObject& range = AddFloatingRoot(scene, "Firing Range", position);
  range.AddChild("Slide", kUp * 45.f).Add<Respawner>().prefab = Prototype("Sliding Target", BuildSlidingTarget);
  range.AddChild("Bob", {-75, -10, 120}).Add<Respawner>().prefab = Prototype("Bobbing Target", BuildBobbingTarget);
}

}  // namespace content::space
