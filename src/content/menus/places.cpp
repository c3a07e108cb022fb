/*
 * Holds the tables of places the menu offers and the small models pictured on their cards. Each
 * table row points to a function that builds its diorama, so nothing is modelled until a picture
 * is asked for. The dioramas are put together from shared pieces such as Island, Cottage and
 * Wheels, and all but the one in space stand on an island whose top is at height zero.
 */
#include "content/menus/places.h"

#include "content/scenery/nature.h"
#include "content/scenery/props.h"

namespace content {
namespace {

using namespace palette;

// The disc is 0.6 thick and centred at -0.3, so its top is at 0 and its underside at -0.6. The
// soil is 1.6 high around -1.4 and so begins right there; a thicker disc needs the soil lowered.
Model Island(Color top, Color soil = kDirt) {
  return {Cylinder(6, 0.6f, 14).Faceted().At(kDown * 0.3f).Painted(top),
          Cone(4.2f, 1.6f, 5.8f, 14).Faceted().At(kDown * 1.4f).Painted(soil)};
}

// The roof overhangs the walls by 0.4 at the eaves and 0.25 at the gables. There is one window for
// each full 1.6 of height: 2.6 gives one, 3.4 two and 5 three, the highest centred at 1.2 + 2 *
// 1.5 = 4.2.
Model Cottage(Color walls, Color roof, float height) {
  return {
      Box({3, height, 3}).At(kUp * (height / 2)).Painted(walls),
      Extrusion({{-1.9f, 0}, {1.9f, 0}, {0, 1.6f}}, 3.5f).Turned({0, 90, 0}).At(kUp * height).Painted(roof),
      Box({0.8f, 1.4f, 0.2f}).At({-0.6f, 0.7f, 1.5f}).Painted(kWalnut),
      Box({0.7f, 0.7f, 0.2f}).At({0.65f, 1.2f, 1.5f}).Repeated(FloorToInt(height / 1.6f), kUp * 1.5f).Painted(kIce)};
}

// `rear` is the hindmost wheel on one side; the row is repeated forwards from it and then mirrored
// to the other side. Its height should equal the radius for the wheels to touch the ground. Three
// axles from -2.1, spaced 2.1, stand at -2.1, 0 and 2.1.
Model Wheels(float radius, Vec3 rear, int axles, float spacing) {
  const Model wheel{Cylinder(radius, 0.6f).Painted(kCharcoal), Cylinder(radius / 2, 0.66f).Painted(kSilver)};
  return wheel.Turned({0, 0, 90}).At(rear).Repeated(axles, kForward * spacing).Mirrored();
}

Model FlatlandDiorama() {
  const Model eye{Ball(0.5f).Painted(kSnow), Ball(0.24f).At({0, 0, 0.34f}).Painted(kInk)};
  // Paired parts are turned and placed before they are mirrored, so the horns and arms lean
  // opposite ways.
  const Model monster{Box({3, 3.2f, 2.4f}, 0.7f).At(kUp * 2.4f).Painted(kPlum),
                      eye.At({0.65f, 3.1f, 1.05f}).Mirrored(),
                      Box({1.7f, 0.5f, 0.3f}, 0.1f).At({0, 1.9f, 1.12f}).Painted(kInk),
                      Cone(0.35f, 1.1f).Turned({0, 0, -20}).At({1, 4.3f, 0}).Mirrored().Painted(kCream),
                      Capsule(0.45f, 1.5f).At({0.7f, 0.6f, 0}).Mirrored().Painted(kPlum),
                      Capsule(0.38f, 2.2f).Turned({0, 0, -40}).At({2, 3.2f, 0.2f}).Mirrored().Painted(kLilac)};
  return {Island(kGrass), monster.At({-1, 0, 1}), WildModel(Wild::Oak).At({2.6f, 0, -3}),
          CrateModel().Scaled(1.5f).At({3.2f, 0.75f, 2}),
          CrateModel(kCherry).Scaled(1.3f).Turned({20, 30, 25}).At({3.4f, 2.8f, 1.6f})};
}

Model TownDiorama() {
  return {Island(kGrass),
          Box({10, 0.1f, 2.2f}, 0).At({0, 0, 2.2f}).Painted(kSlate),
          Box({1, 0.14f, 0.2f}, 0).At({-3.6f, 0, 2.2f}).Repeated(5, kRight * 1.8f).Painted(kSnow),
          Cottage(kCream, kCherry, 2.6f).At({-3.2f, 0, -1}),
          Cottage(kLemon, kTeal, 5).At({0, 0, -2.4f}),
          Cottage(kRose, kNavy, 3.4f).At({3.2f, 0, -1})};
}

Model CanyonDiorama() {
  // Layers are 1.3 high and stand on each other without a gap. Each tapers by 0.3 but the next
  // starts only 0.2 narrower, which leaves a ledge of 0.1: from radius 2.8 the first ends at 2.5
  // and the second starts at 2.6. Five layers need a radius above 1.1.
  const auto butte = [](float radius, int layers) {
    Model stack;
    for (int i = 0; i < layers; ++i) {
      stack += Cone(radius - 0.2f * i, 1.3f, radius - 0.2f * i - 0.3f, 7)
                   .Faceted()
                   .At(kUp * (0.65f + 1.3f * i))
                   .Painted(i % 2 ? kPeach : kBrick);
    }
    return stack;
  };
  return {Island(kSand, kBrick), butte(2.8f, 5).At({-2, 0, -2}), butte(2, 3).At({3, 0, -1.5f}),
          WildModel(Wild::Cactus).At({1.5f, 0, 3}), WildModel(Wild::RedBoulder).Scaled(0.7f).At({-3, 0, 3})};
}

Model SpeedwayDiorama() {
  const Model car{
      Extrusion({{-3.4f, 0.5f}, {3.6f, 0.5f}, {3.5f, 1.2f}, {1.2f, 1.7f}, {-3.4f, 1.8f}}, 3).Painted(kCherry),
      Box({2.6f, 1, 3.4f}, 0.15f).Tapered({0.8f, 0.55f}).At({0, 2.2f, -0.6f}).Painted(kNavy),
      Box({3.4f, 0.15f, 0.9f}).At({0, 2.6f, -3.2f}).Painted(kSnow),
      Box({0.15f, 0.8f, 0.5f}).At({1, 2.2f, -3.1f}).Mirrored().Painted(kInk),
      Box({0.7f, 0.3f, 0.2f}).At({1, 0.95f, 3.5f}).Mirrored().Painted(kLemon),
      Wheels(0.8f, {1.4f, 0.8f, -2.1f}, 2, 4.3f)};
  const Model kerb = Box({1.7f, 0.25f, 0.8f}).At({0, 0.05f, 5.4f});
  // Nine blocks stand 40 degrees apart, and the white ring is turned by half of that to fill the
  // spaces between the red.
  return {Island(kSteel), kerb.Ringed(9).Painted(kCherry), kerb.Ringed(9).Turned({0, 20, 0}).Painted(kSnow),
          car.Scaled(1.2f).Turned({0, -25, 0})};
}

Model TankYardDiorama() {
  const Model tank{Box({3.6f, 1.5f, 6.4f}, 0.35f).At(kUp * 1.6f).Painted(kOlive),
                   Wheels(0.85f, {1.8f, 0.85f, -2.1f}, 3, 2.1f),
                   Cone(1.6f, 1.3f, 1.2f, 8).Faceted().At({0, 3, -0.4f}).Painted(kOlive.Shaded(1.2f)),
                   Cylinder(0.6f, 0.3f).At({0, 3.75f, -0.6f}).Painted(kSignalYellow),
                   Rod({0, 3, 0}, {0, 4.2f, 4.8f}, 0.28f, 8).Painted(kSlate)};
  return {Island(kSand), tank.Scaled(1.15f).Turned({0, -30, 0})};
}

Model SpaceDiorama() {
  const Model fighter{
      Spindle({{0, -3}, {0.9f, -3}, {1.1f, -1}, {0.7f, 2}, {0, 4.2f}}, 8).Painted(kSnow),
      Extrusion({{1, 0}, {-2.4f, 0}, {-3.2f, 4}, {-2, 4}}, 0.25f).Turned({0, 0, -90}).Mirrored().Painted(kCherry),
      Extrusion({{-1, 0}, {-2.8f, 0}, {-3.4f, 2.4f}}, 0.2f).Painted(kCherry),
      Ball(0.6f).Scaled({1, 1, 2.2f}).At({0, 0.7f, 0.8f}).Painted(kNavy),
      Cone(0.7f, 2.4f).Turned({-90, 0, 0}).At({0, 0, -4.2f}).Painted(kPlasma)};
  const Model planet{Ball(2.6f, 16).Painted(kTangerine), Torus(3.8f, 0.4f, 20).Scaled({1, 0.2f, 1}).Painted(kCream)};
  return {fighter.Turned({-12, -35, 18}).At({0, 0, 2}), planet.Turned({0, 0, 20}).At({-3.5f, 2.5f, -4}),
          Rock(0.9f, 1).At({4.5f, 3.5f, 0}).Painted(kStone)};
}

Model TrailDiorama() {
  // The rungs are at 0.6 to 3.6, the last level with the top of the rock, and the rails go 0.8
  // beyond it.
  const Model ladder{Rod(kZero, kUp * 4.4f, 0.12f).At(kRight * 0.6f).Mirrored(),
                     Rod({-0.6f, 0.6f, 0}, {0.6f, 0.6f, 0}, 0.1f).Repeated(5, kUp * 0.75f)};
  return {Island(kLeaf),
          Box({4.5f, 3.6f, 4}, 0.5f).At({-1, 1.8f, -1.5f}).Painted(kStone),
          ladder.At({-1, 0, 0.7f}).Painted(kSignalYellow),
          WildModel(Wild::Pine).At({3.4f, 0, -1.5f}),
          CrateModel().Scaled(1.5f).At({2, 0.75f, 3}),
          Rod({-2, 3.5f, -2}, {-2, 6.8f, -2}, 0.1f).Painted(kSnow),
          Box({1.6f, 1, 0.1f}).At({-1.2f, 6.2f, -2}).Painted(kCherry)};
}

// The scene name loads the place and keys its picture; the title is only shown. The number of rows
// sets the card width, so a fourth map would narrow every card on that shelf.
constexpr Destination kMaps[] = {
    {"Flatland", "Flatland", "Open ground for big fights", kTeal, FlatlandDiorama},
    {"Town", "Town", "Streets, roofs and a range", kCobalt, TownDiorama},
    {"Canyon", "Canyon", "Cliffs, jumps and mines", kTangerine, CanyonDiorama},
};

constexpr Destination kExcursions[] = {
    {"Speedway", "Speedway", "Race and drift", kWine, SpeedwayDiorama},
    {"TankYard", "Tank Yard", "Drive by keyboard", kPine, TankYardDiorama},
    {"Loadout", "Space Combat", "Arm a ship and fly", kNavy, SpaceDiorama},
    {"Trail", "Trail", "Climb, crawl, shoot", kPlum, TrailDiorama},
};

}  // namespace

std::span<const Destination> Maps() { return kMaps; }
std::span<const Destination> Excursions() { return kExcursions; }

}  // namespace content
