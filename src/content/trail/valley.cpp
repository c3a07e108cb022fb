/*
 * Shapes, paints and plants the ground of the trail. Height and Paint are plain functions of place
 * that Land feeds into one carved terrain, made on first use and shared from then on. The greenery
 * and the windmill ask that terrain for its height, so they follow any change to the shape.
 */
#include "content/kit/effects.h"
#include "content/scenery/house.h"
#include "content/scenery/land.h"
#include "content/scenery/nature.h"
#include "content/scenery/props.h"
#include "content/trail/trail.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "engine/render/light.h"

// Two meadows and the gorge between them, closed in by cliffs that cannot be climbed.
namespace content::trail {
namespace {

using namespace palette;

constexpr float kCliff = 9;
constexpr float kSouthEnd = -16, kNorthEnd = kRange + 24;
constexpr float kPitDepth = 1.3f;

// The order must match the list of layers in Land, since Paint answers with these numbers. The
// rocks come last, from firstRockLayer on.
enum Layer { kMeadow, kTrack, kRock, kPaleRock };

float HalfWidth(float z) {
  // Half the valley floor: 20 up to z = 10, narrowing to 9 at z = 29, and widening from z = 70 to
  // 19 at z = 100.
  return 9 + 11 * (1 - Rise(kHurdles - 10, kTunnel - 4, z)) + 10 * Rise(kEmbers - 4, kRange, z);
}

float Height(Vec2 place) {
  const float ragged = 5 * (Noise(place.x / 7, place.y / 7) - 0.5f);
  // How far a place lies beyond the floor, negative inside it. The largest of the three distances
  // wins, so sides and both ends close up alike, and the noise frays the edge.
  const float out =
      std::max({std::abs(place.x) - HalfWidth(place.y), kSouthEnd - place.y, place.y - kNorthEnd}) + ragged;
  const float upland = Rise(5, 22, out) * (3 + 9 * Noise(place.x / 22, place.y / 22, 4.5f));
  const float pit = kPitDepth * (1 - Rise(2.2f, 4.5f, std::abs(place.y - kLava)));
  // The cliff gains 9 over a run of 5, about 61 degrees on average, against the walker's slope
  // limit of 48.
  return kCliff * Rise(0, 5, out) + upland - pit;
}

int Paint(Vec3 point, Vec3 normal) {
  const bool inPit = point.y < -0.02f;
  // Below 0.78 the ground is steeper than about 39 degrees. Rock is striped by height, 2.5 of each
  // shade: pale at 6, darker at 8.
  if (normal.y < 0.78f || inPit) return Wrap(point.y, 5) < 2.5f ? kPaleRock : kRock;
  const float trodden = 1.3f + 1.5f * Noise(point.x / 4, point.z / 4, 2.5f);
  return std::abs(point.x) < trodden && point.y < 1 && point.z < kRange ? kTrack : kMeadow;
}

const CarvedLand& Land() {
  static const CarvedLand land({.area = {{-48, -40}, {96, 192}},
                                .resolution = 113,
                                .height = Height,
                                .layers = {{"Grass", kGrass},
                                           {"Dirt", Lerp(kSand, kTimber, 0.55f)},
                                           {"Rock", Lerp(kStone, kSand, 0.2f)},
                                           {"Pale Rock", Lerp(kStone, kCream, 0.4f)}},
                                .paint = Paint,
                                .firstRockLayer = kRock});
  return land;
}

void AddGreenery(Scene& scene) {
  constexpr float kReach = 150;
  const auto onGrass = [](auto suits) {
    return [suits](Vec2 place) -> std::optional<float> {
      const Vec3 ground = Land().OnGround(place);
      // Set 0.05 into the ground, so that nothing hovers on a slope.
      return Land().LayerAt(place) == kMeadow && suits(ground) ? std::optional(ground.y - 0.05f) : std::nullopt;
    };
  };
  const auto isOpen = [](Vec3 ground) { return ground.y < 1 && (ground.z < kTunnel - 2 || ground.z > kEmbers + 4); };
  Scatter(scene, {Wild::Pine, Wild::Pine, Wild::Pine, Wild::Oak}, 1500, kReach, 11,
          onGrass([](Vec3 ground) { return ground.y > kCliff - 0.5f; }));
  Scatter(scene, {Wild::Oak, Wild::Blossom, Wild::Bush, Wild::Bush, Wild::Boulder}, 1900, kReach, 12,
          onGrass([=](Vec3 ground) { return isOpen(ground) && std::abs(ground.x) > 11; }));
  Scatter(scene, {Wild::Flowers}, 5000, kReach, 13, onGrass(isOpen));
}

}  // namespace

void AddValley(Scene& scene) {
  SceneObject& sun = AddDaylight(scene);
  // High and from behind, or the gorge would lie in shadow.
  sun.SetAngles({56, 20, 0});
  sun.Get<Atmosphere>()->fogEnd = 800;
  Land().AddTo(scene);
  AddHorizon(scene, 300);
  AddGreenery(scene);
  AddHouse(scene, {.walls = kCream, .trim = kPine}, {0, 0, -10}, 0);
  // Ten beyond the north end is past the cliff's rise, so the mill stands on top of it, sunk by 1
  // into uneven ground.
  AddWindmill(scene, Land().OnGround({-7, kNorthEnd + 10}) + kDown, 175);
  scene.Add("Navigation").Add<NavigationMesh>().area = {{0, 0, kRange + 12}, {16, 3, 12}};
}

}  // namespace content::trail
