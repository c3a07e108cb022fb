// A valley that winds north between stepped cliffs, past jumps and a minefield, and ends at a sheer drop.
#include "content/cars/surfaces.h"
#include "content/maps/maps.h"
#include "content/player/map_features.h"
#include "content/sandbox/map_features.h"
#include "content/scenery/house.h"
#include "content/scenery/land.h"
#include "content/scenery/nature.h"
#include "content/scenery/props.h"
#include "content/scenery/structure.h"
#include "content/tanks/tanks.h"
#include "engine/core/random.h"

namespace content {
namespace {

using namespace palette;

constexpr float kReach = 150;
constexpr int kResolution = 151;
constexpr float kBrink = 130;  // the Z of the drop
constexpr float kAbyss = -300;
constexpr float kTier = 11;  // the height of each of the two cliffs
// The second value is a z. The field lies across the track, whose centre passes x = -12.1 at z =
// 62.
constexpr Vec2 kMinefield{-16, 62};
constexpr Vec2 kButte{24, 10};

// These are indices into the layers given in Land, so both lists must keep the same order.
enum Layer { kMeadow, kTrack, kRock, kPaleRock };

// The x of the track's centre at a given z. The land's height, its paint, the arch and the ramps
// all follow it. At z = -90 it is 0, where the first spawn point stands.
float TrackX(float z) { return 16 * std::sin((z + 90) / 38); }

float Height(Vec2 place) {
  const float ragged = 22 * (Noise(place.x / 30, place.y / 30) - 0.5f);
  // How far a place lies out from the valley floor: sideways from the track or south of z = -65,
  // whichever is more. The southern term closes the valley behind the camp: on the track's line at
  // z = -112 it reaches 47, where the first cliff starts, before the ragged edge is added.
  const float out = std::max(std::abs(place.x - TrackX(place.y)), -place.y - 65) + ragged;
  // On the west side, one long slope takes the place of the first cliff.
  const float slope = place.x < 0 ? 1 - Rise(10, 16, std::abs(place.y + 30)) : 0;
  // Away from the slope, the first cliff climbs 11 between 47 and 57 out; where the slope is full,
  // the same 11 are spread from 23 to 69. The second cliff adds 14.3.
  const float cliffs = kTier * (Rise(47 - 24 * slope, 57 + 12 * slope, out) + 1.3f * Rise(83, 94, out));
  const float butte = kTier * 0.8f * (1 - Rise(8, 12, Distance(place, kButte)));
  const float swell = 5 * (Noise(place.x / 40, place.y / 40, 7.5f) - 0.5f) * Rise(24, 70, out);
  const auto mound = [&](float z) { return 2.6f * (1 - Rise(0, 9, Distance(place, {TrackX(z), z}))); };
  return cliffs + butte + swell + mound(-20) + mound(2) + kAbyss * Rise(kBrink, kBrink + 16, place.y);
}

int Paint(Vec3 point, Vec3 normal) {
  const Vec2 place{point.x, point.z};
  // Ground steeper than about 35 degrees is rock, banded by height: the lower 5.5 of every 11 are
  // dark and the upper 5.5 pale.
  if (normal.y < 0.82f) return Wrap(point.y, kTier) < kTier / 2 ? kRock : kPaleRock;
  const bool bare = Noise(place.x / 26, place.y / 26, 3.5f) > (point.y > kTier * 1.5f ? 0.4f : 0.62f);
  return bare || std::abs(place.x - TrackX(place.y)) < 6 || Distance(place, kMinefield) < 15 ? kTrack : kMeadow;
}

// Built on the first call and then shared, so the land in the scene and the things placed on it
// use the same heights.
const CarvedLand& Land() {
  static const CarvedLand land({.area = {Vec2(-kReach), Vec2(2 * kReach)},
                                .resolution = kResolution,
                                .height = Height,
                                .layers = {{"Grass", Lerp(kGrass, kSand, 0.2f)},
                                           {"Dirt", Lerp(kSand, kTimber, 0.5f)},
                                           {"Rock", Lerp(kBrick, kPeach, 0.2f)},
                                           {"Pale Rock", Lerp(kBrick, kPeach, 0.42f)}},
                                .paint = Paint,
                                .firstRockLayer = kRock});
  return land;
}

Vec3 OnGround(float x, float z) { return Land().OnGround({x, z}); }

// Table mountains that stand out of the haze all around.
void AddMesas(Scene& scene) {
  constexpr int kMesas = 22;
  RandomStream random(5);
  Model mesas;
  for (int i = 0; i < kMesas; ++i) {
    const float radius = random.Range(25, 55), top = random.Range(5, 70), distance = random.Range(330, 520);
    // The parts meet without a gap, as a cone is placed by its middle: the foot ends at top - 30,
    // the band spans top - 30 to top - 16, and the cap reaches top.
    const Model mesa{Cone(radius * 2.2f, 400, radius * 1.15f, 7).At(kUp * (top - 230)).Painted(kBrick),
                     Cone(radius * 1.15f, 14, radius, 7).At(kUp * (top - 23)).Painted(Lerp(kBrick, kPeach, 0.5f)),
                     Cone(radius, 16, radius * 0.92f, 7).At(kUp * (top - 8)).Painted(kBrick)};
    mesas += mesa.Faceted().At(kForward * distance).Turned({0, 360.f * i / kMesas + 6, 0});
  }
  AddModel(scene.Add("Mesas"), mesas.ToMesh()).castsShadow = false;
}

void AddArch(Scene& scene, float z) {
  constexpr int kStones = 9;
  Structure arch(scene.Add("Arch", OnGround(TrackX(z), z)));
  for (int stone = 0; stone < kStones; ++stone) {
    // Nine stones make eight steps of 22.5 degrees, which includes both feet, at 0 and 180. The
    // size shrinks from 4.6 at the feet to 3.4 at the crown.
    const Vec3 place = Euler(0, 0, 180.f * stone / (kStones - 1)) * kRight * 13.f;
    arch.Solid(Rock(4.6f - place.y / 11, stone).At(place).Painted(Lerp(kBrick, kPeach, stone % 2 ? 0.45f : 0.15f)));
  }
  arch.Finish();
}

void AddCamp(Scene& scene) {
  AddArmoury(scene, OnGround(0, -102), 0);
  AddJetpackPickup(scene, OnGround(-8, -84));
  AddCampFire(scene, OnGround(-14, -92));
  AddLookout(scene, OnGround(-17, -72), 6);
  AddCrateStack(scene, OnGround(-6, -66), 3);
}

void AddMinefield(Scene& scene) {
  AddTurningSign(scene, "Mines!", OnGround(kMinefield.x + 6, kMinefield.y - 17));
  // A sunflower's spiral: evenly spread, with no lane through it.
  constexpr int kMines = 30;
  constexpr float kGoldenAngle = 137.5f, kSpread = 2.3f;
  for (int i = 0; i < kMines; ++i) {
    // The square root gives each mine about the same area. The last one lies 2.3 * sqrt(29) = 12.4
    // from the middle, inside the 15 that Paint turns to dirt.
    const Vec3 offset = Euler(0, kGoldenAngle * i, 0) * kForward * (kSpread * std::sqrt(static_cast<float>(i)));
    AddMine(scene, OnGround(kMinefield.x + offset.x, kMinefield.y + offset.z));
  }
}

void AddWildlife(Scene& scene) {
  // Makes a test for Scatter that yields the height for a plant, or nothing where none may stand.
  // The layer is captured by value because the test outlives this call.
  const auto onLayer = [](Layer layer) {
    return [layer](Vec2 place) -> std::optional<float> {
      const Vec3 ground = OnGround(place.x, place.y);
      const bool inTheWay = std::abs(place.x - TrackX(place.y)) < 22 || place.y > kBrink - 4;
      return Land().LayerAt(place) == layer && !inTheWay ? std::optional(ground.y - 0.2f) : std::nullopt;
    };
  };
  Scatter(scene, {Wild::Pine, Wild::Pine, Wild::Bush, Wild::Oak, Wild::RedBoulder}, 330, kReach - 4, 6,
          onLayer(kMeadow));
  Scatter(scene, {Wild::Cactus, Wild::RedBoulder}, 260, kReach - 4, 7, onLayer(kTrack));
}

}  // namespace

void BuildCanyon(Scene& scene) {
  AddMapBasics(scene, {.spawnPoints = {OnGround(0, -90), OnGround(12, -60)},
                       .startCar = OnGround(9, -78),
                       .walkable = {{0, 10, -10}, {kReach - 30, 25, kReach - 10}}});
  AddSurfaces(Land().AddTo(scene), Ground::Dirt);
  AddMesas(scene);
  AddArch(scene, -42);
  AddCamp(scene);
  AddMinefield(scene);
  AddWildlife(scene);
  AddRamp(scene, OnGround(TrackX(28), 28), -20, {8, 3, 11});
  // Stands on the track's line, 14 short of the brink, so it leads over the drop.
  AddRamp(scene, OnGround(TrackX(kBrink - 14), kBrink - 14), 0, {9, 3.5f, 13}, kCherry);
  AddTurningSign(scene, "Mind the drop", OnGround(TrackX(kBrink) + 12, kBrink - 12));
  AddJetpackPickup(scene, OnGround(kButte.x, kButte.y));
}

}  // namespace content
