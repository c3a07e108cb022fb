/*
 * Shapes the valley floor, paints it and sets the ice rink, the trees and a ramp on it. Height and
 * Paint are sampled into one terrain, which Land builds on first use and keeps; its meshes, its
 * collider and OnGround all draw on that copy, so trees stand on the ground that cars drive on.
 * The terrain counts places from its corner while the rest of the code counts from the middle of
 * the valley, so kReach is added or taken off wherever the two meet.
 */
#include "content/cars/surfaces.h"
#include "content/kit/materials.h"
#include "content/scenery/nature.h"
#include "content/scenery/structure.h"
#include "content/speedway/circuit.h"
#include "content/speedway/speedway.h"
#include "engine/core/random.h"
#include "engine/physics/terrain.h"

namespace content::speedway {
namespace {

using namespace palette;

constexpr float kReach = 240;
constexpr int kResolution = 121;
// Half sizes: the level part runs from -140 to 140 in x and from -170 to 170 in z.
constexpr Vec2 kLevelReach{140, 170};
constexpr float kStageHalfWidth = 6.5f;
constexpr float kRinkRadius = 20;

// The order must match the list of paints in Land, since Paint returns these as indices into it.
enum TerrainPaint { kLawn, kStage, kRunOff };

// How far a place is outside the level middle of the valley.
float Outside(Vec2 place) { return Length(glm::max(glm::abs(place) - kLevelReach, Vec2(0))); }

float Height(Vec2 place) {
  // The hills start from nothing at the edge of the level part and reach full height 75 beyond it,
  // so there is no step between them.
  const float hills = SmoothStep(0, 1, Outside(place) / 75) * (8 + 26 * Noise(place.x / 70, place.y / 70));
  const auto hump = [&](Vec2 top) { return 1.3f * SmoothStep(1, 0, Distance(place, top) / 11); };
  return hills + hump({-22, 45}) + hump({32, -28});
}

int Paint(Vec3 point, Vec3) {
  const Vec2 place = Vec2(point.x, point.z) - kReach;
  if (Outside(place) > 0) return kLawn;
  if (DistanceTo(RallyStage(), place) < kStageHalfWidth) return kStage;
  const Station& station = Nearest(Circuit(), place);
  // Positive on the outer side of the bend, whichever way it turns, so sand lies from the road's
  // middle out to the barrier on that side.
  const float outwards = Dot(Vec3(place.x, 0, place.y) - station.position, station.right) * -Sign(station.curvature);
  return station.IsInCorner() && outwards > 0 && outwards < kBarrierOffset ? kRunOff : kLawn;
}

const Asset<TerrainData>& Land() {
  static const Asset<TerrainData> land = [] {
    TerrainData data =
        TerrainData::Shaped(Vec2(2 * kReach), kResolution, [](Vec2 place) { return Height(place - kReach); });
    data.Paint({{"Grass", kGrass}, {"Dirt", Lerp(kDirt, kTimber, 0.5f)}, {"Sand", kSand}}, Paint);
    return MakeAsset(std::move(data));
  }();
  return land;
}

void AddLand(Scene& scene) {
  static const std::vector<Asset<Mesh>> tiles = Land()->BuildMeshes();
  SceneObject& land = scene.Add("Ground", {-kReach, 0, -kReach});
  land.tag = tag::kDirt;
  AddSurfaces(land.Add<Terrain>(Land()), Ground::Grass);
  for (const Asset<Mesh>& tile : tiles) AddModel(land, tile, materials::Grass()).castsShadow = false;

  // Unseen walls keep a car that has cleared the barriers in the world.
  constexpr float kWallHeight = 300, kWallThickness = 10;
  for (const float heading : {0.f, 90.f, 180.f, 270.f}) {
    // Each wall is centred 230 from the middle and 10 thick, so its inner face is at 225, where
    // the outer woods also end.
    scene.Add("Boundary", {}, {0, heading, 0})
        .Add<BoxCollider>(Vec3{2 * kReach, kWallHeight, kWallThickness}, kForward * (kReach - kWallThickness));
  }
}

void AddIceRink(Scene& scene) {
  constexpr int kSides = 32;
  const auto ring = [](float radius, float width, Color color) {
    return Lathe({{radius + width, kRoadHeight + 0.01f}, {radius, kRoadHeight + 0.01f}}, kSides).Painted(color);
  };
  Structure rink(scene.Add("Ice Rink", kIceRink));
  // The cylinder is centred on its origin, so half its height shows and the ice is level with
  // kRoadHeight. The rings lie 0.01 higher to keep them from flickering against it.
  rink.Solid(Cylinder(kRinkRadius, 2 * kRoadHeight, kSides).Painted(kIce), materials::Metal());
  rink.Trim({ring(kRinkRadius - 0.4f, 1.2f, kSnow), ring(9, 0.6f, kSky), ring(2, 1.2f, kCoral)});
  AddSurface(rink.Finish(false), Ground::Ice);
}

void AddWoods(Scene& scene) {
  Scatter(scene, {Wild::Pine, Wild::Pine, Wild::Oak}, 900, kReach - 15, 11, [](Vec2 place) {
    // Trees start 4 beyond the level part and are sunk by 0.2, which hides the foot of a trunk on
    // a slope.
    const bool inAWood = Outside(place) > 4 && Noise(place.x / 40, place.y / 40) > 0.42f;
    return inAWood ? std::optional(OnGround(place.x, place.y).y - 0.2f) : std::nullopt;
  });
  Scatter(scene, {Wild::Oak, Wild::Oak, Wild::Blossom, Wild::Pine, Wild::Bush}, 330, kLevelReach.y, 12, [](Vec2 place) {
    const bool builtOn = place.x < -15 && place.y > -125 && place.y < 105;
    const bool clear = !builtOn && DistanceTo(Circuit(), place) > kBarrierOffset + 5 &&
                       DistanceTo(RallyStage(), place) > 2 * kStageHalfWidth;
    return clear ? std::optional(OnGround(place.x, place.y).y) : std::nullopt;
  });
}

}  // namespace

Vec3 OnGround(float x, float z) { return {x, Land()->HeightAt(Vec2(x, z) + kReach), z}; }

void AddGrounds(Scene& scene) {
  AddLand(scene);
  AddHorizon(scene, kReach + 30);
  AddIceRink(scene);
  AddWoods(scene);
  AddRamp(scene, {-60, 0, 56}, 0, {8, 2, 10});
}

}  // namespace content::speedway
