// Four blocks inside a ring road: a square, two blocks of houses and a stunt yard, with more houses around them and
// a shooting range to the north.
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/maps/maps.h"
#include "content/player/map_features.h"
#include "content/sandbox/map_features.h"
#include "content/scenery/house.h"
#include "content/scenery/nature.h"
#include "content/scenery/props.h"
#include "content/scenery/structure.h"
#include "engine/core/random.h"

namespace content {
namespace {

using namespace palette;
using enum House::Roof;

constexpr float kRing = 50;  // from the crossroads to the middle of the ring road
constexpr float kHalfRoad = 5;
constexpr float kKerb = 0.1f;  // the height of the blocks
// Lower than the road surface at 0, so the meadow does not show through the asphalt.
constexpr float kVerge = -0.04f;
// Half of 50 less the road's 5 gives 20: a block centred at 25 runs from 5 to 45, between the
// edges of the two roads.
constexpr float kHalfBlock = kRing / 2 - kHalfRoad;

constexpr Vec3 kSquare{kRing / 2, kKerb, kRing / 2};
// At road level, since AddStreets raises no block here.
constexpr Vec3 kStuntYard{kRing / 2, 0, -kRing / 2};
constexpr Vec3 kGardens[] = {{-kRing / 2, kKerb, kRing / 2}, {-kRing / 2, kKerb, -kRing / 2}};

struct Plot {
  Vec3 position;
  float heading;
  House house;
};

// The first eight stand on the garden blocks at kerb height, the rest outside the ring road on the
// verge. The headings turn the houses to a road beside them: at x = -13, 90 looks along +x to the
// middle street. Fields left out of a House keep their defaults.
const Plot kPlots[] = {
    {{-13, kKerb, 16}, 90, {kCream, kCherry, Gable}},
    {{-13, kKerb, 34}, 90, {kSky, kNavy, Terrace}},
    {{-37, kKerb, 33}, 270, {kLemon, kTeal, Gable, 3, 2}},
    {{-34, kKerb, 13}, 180, {kRose, kWine, Terrace}},
    {{-13, kKerb, -16}, 90, {kMint, kPine, Terrace}},
    {{-13, kKerb, -34}, 90, {kPeach, kBrick, Gable, 3, 2}},
    {{-34, kKerb, -13}, 0, {kLilac, kPlum, Gable}},
    {{-37, kKerb, -33}, 270, {kCream, kCobalt, Terrace}},
    {{64, kVerge, 28}, 270, {kCoral, kSlate, Terrace, 5, 2}},
    {{64, kVerge, 0}, 270, {kCream, kTeal, Gable, 3, 2}},
    {{64, kVerge, -26}, 270, {kSky, kCherry, Gable}},
    {{0, kVerge, 64}, 180, {kBrick, kSlate, Gable, 5, 2}},
    {{-30, kVerge, 64}, 180, {kMint, kTangerine, Gable}},
    {{-64, kVerge, 22}, 90, {kPeach, kCobalt, Gable}},
    {{-64, kVerge, -2}, 90, {kLemon, kCherry, Terrace, 5, 2}},
    {{-20, kVerge, -64}, 0, {kRose, kNavy, Gable}},
    {{8, kVerge, -64}, 0, {kCream, kLeaf, Gable, 3, 2}},
};

Model RoadMarkings() {
  // Dashes 2.5 long at 12.5, 18 and so on up to 40 cover 11.25 to 41.25, clear of the crossing at
  // 6 to 9 and of the ring road, which begins at 45.
  const Model dashes = Sheet({0.25f, 2.5f}).At({0, 0, 12.5f}).Repeated(6, {0, 0, 5.5f});
  const Model crossing = Sheet({0.7f, 3}).At({-3.75f, 0, 7.5f}).Repeated(6, {1.5f, 0, 0});
  // Turned a quarter, the dashes run along one half of a side of the ring road; mirroring fills
  // the other half, and Ringed(4) repeats the set for the four sides.
  const Model ring = dashes.Turned({0, 90, 0}).At({0, 0, kRing}).Mirrored();
  // The lift of 0.02 keeps the paint from flickering against the asphalt.
  return Model{dashes, crossing, ring}.Ringed(4).At(kUp * 0.02f).Painted(kSnow);
}

void AddStreets(Scene& scene) {
  constexpr Vec3 kCorner{kRing + kHalfRoad, 0, kRing + kHalfRoad};
  Structure streets(scene.Add("Streets"));
  streets.Block(kDown - kCorner, kCorner, kSlate.Shaded(1.15f), materials::Asphalt()).Trim(RoadMarkings());
  for (const Vec3& block : {kSquare, kGardens[0], kGardens[1]}) {
    // Reaches from 0.4 below the road to 0.1 above it, so no gap opens under the kerb.
    streets.Block(block - Vec3{kHalfBlock, 0.5f, kHalfBlock}, block + Vec3{kHalfBlock, 0, kHalfBlock},
                  block == kSquare ? kSand : kSilver, materials::Tiles());
  }
  for (const Vec3& garden : kGardens) {
    // The lawn is 34 wide on a block of 40, which leaves a tiled path 3 wide around it.
    streets.Trim(Sheet(Vec2(2 * kHalfBlock - 6)).At(garden + kUp * 0.02f).Painted(kGrass), materials::Grass());
  }
  streets.Finish(/*castsShadow=*/false);

  for (const float along : {-42.f, -25.f, -8.f, 8.f, 23.f, 42.f}) {
    AddLampPost(scene, {-kHalfRoad - 0.6f, kKerb, along}, 90);
    // The cross street gets lamps only at negative x, beside a garden block.
    if (along < 0) AddLampPost(scene, {along, kKerb, kHalfRoad + 0.6f}, 180);
  }
}

void AddFountain(Scene& scene, Vec3 position) {
  Structure fountain(scene.Add("Fountain", position));
  fountain.Solid(Cylinder(4.2f, 0.45f, 16).At(kUp * 0.225f).Painted(kSky), materials::Metal());
  fountain.Trim(Lathe({{4.6f, 0}, {4.6f, 0.7f}, {4.1f, 0.7f}, {4.1f, 0.3f}}, 16).Faceted().Painted(kSilver));
  fountain.Solid(Cone(0.8f, 2.2f, 0.4f, 8).At(kUp * 1.3f).Painted(kSilver));
  fountain.Trim(Lathe({{0.3f, 2.1f}, {1.7f, 2.7f}, {1.5f, 2.7f}, {0, 2.55f}}, 12).Painted(kSilver));
  AddParticles(fountain.Finish().AddChild("Spout", kUp * 2.7f, {-90, 0, 0}), "Spray",
               {.loops = true,
                .rate = 40,
                .coneAngle = 20,
                .lifetime = 1.35f,
                .speed = {4.5f, 5.5f},
                .size = {0.2f, 0.4f},
                .color = kIce.WithAlpha(0.8f),
                .gravity = 1},
               materials::Puff());
}

void AddSquare(Scene& scene) {
  AddFountain(scene, kSquare);
  SceneObject& trees = scene.Add("Square Trees");
  for (const float heading : {45.f, 135.f, 225.f, 315.f}) {
    // Points to a corner of the square: a tree 23 out stands 16.3 along each axis, inside the
    // block's 20. The bench turns by 180 to face the fountain.
    const Vec3 outwards = Euler(0, heading, 0) * kForward;
    AddBench(scene, kSquare + outwards * 8.f, heading + 180);
    AddWild(trees, Wild::Blossom, kSquare + outwards * 23.f, 1.2f);
  }
  AddArmoury(scene, kSquare + Vec3{0, 0, -13}, 180);
  AddJetpackPickup(scene, kSquare + Vec3{-13, 0, 0});
  AddPortal(scene, kSquare + Vec3{0, 0, 15});
  AddTurningSign(scene, "To the Trail", kSquare + Vec3{4.5f, 0, 15});
  SceneObject& ball = AddLooseBall(scene, kSquare + Vec3{12, 0, -2});
  AddWatchDrone(scene, ball, kSquare + Vec3{14, 0, 2});
}

void AddStuntYard(Scene& scene) {
  constexpr float kDeck = 7;
  AddRamp(scene, kStuntYard + Vec3{-17, 0, 11}, 90, {7, 2.2f, 9});
  AddRamp(scene, kStuntYard + Vec3{17, 0, 11}, 270, {7, 2.2f, 9}, kTeal);
  AddRamp(scene, kStuntYard + Vec3{-12, 0, -17}, 0, {6, 1.4f, 7}, kCherry);
  AddCrateStack(scene, kStuntYard + Vec3{-12, 0, 0}, 4);
  AddLookout(scene, kStuntYard + Vec3{12, 0, -10}, kDeck);
  // Rises by 6.7, which stops it 0.3 below the height of the deck.
  AddMovingPlatform(scene, kStuntYard + Vec3{6.9f, 0, -10}, 0, {0, kDeck - 0.3f, 0});
  AddJetpackPickup(scene, kStuntYard + Vec3{12, kDeck, -10});
}

void AddGardens(Scene& scene) {
  SceneObject& plants = scene.Add("Gardens");
  for (const Vec3& garden : kGardens) {
    AddWild(plants, Wild::Oak, garden + Vec3{-1, 0, 0}, 1.1f);
    // The sign puts the pine at the end away from the cross street: at z = 39 in one garden and
    // -39 in the other.
    AddWild(plants, Wild::Pine, garden + Vec3{-1, 0, 14 * Sign(garden.z)});
    // Squared, -1 and 0.5 stay below 2 and become bushes; the two at 15.8 become flowers.
    for (const float z : {-1.f, 0.5f, 15.8f, -15.8f})
      AddWild(plants, z * z < 2 ? Wild::Bush : Wild::Flowers, garden + Vec3{15, 0, z}, 1.2f);
  }
  AddCampFire(scene, kGardens[1] + Vec3{-9, 0, 2});
  AddLooseCrate(scene, {-7, kKerb, 21}, 20);
  AddLooseCrate(scene, {-7, kKerb, -29}, 50);
}

}  // namespace

void BuildTown(Scene& scene) {
  AddMapBasics(scene, {.spawnPoints = {{2, 0, -14}, {kSquare.x, 0, -1}, {-kRing, 0, -20}, {30, 0, kRing}},
                       .startCar = {2.5f, 0, -30},
                       .walkable = {{}, {110, 30, 110}}});
  AddMeadow(scene, 110, kVerge);
  AddHorizon(scene, 220);
  AddStreets(scene);
  for (const Plot& plot : kPlots) AddHouse(scene, plot.house, plot.position, plot.heading);
  AddSquare(scene);
  AddStuntYard(scene);
  AddGardens(scene);
  AddShootingRange(scene, {30, kVerge, 60});
  // The fences run 8 to either side of the range's middle, at x = 30.
  AddFence(scene, {22, kVerge, 57}, {22, kVerge, 86});
  AddFence(scene, {38, kVerge, 57}, {38, kVerge, 86});
  AddWindmill(scene, {-62, kVerge, 88}, 160);

  Scatter(scene, {Wild::Oak, Wild::Oak, Wild::Pine, Wild::Blossom, Wild::Bush}, 420, 170, 3, [](Vec2 place) {
    // The limit lies farther out to the north, at 98, which keeps trees off the shooting range and
    // the windmill at z = 88.
    const bool outOfTown = std::abs(place.x) > 76 || place.y < -74 || place.y > 98;
    return outOfTown && Noise(place.x / 35, place.y / 35) > 0.42f ? std::optional(kVerge) : std::nullopt;
  });
}

}  // namespace content
