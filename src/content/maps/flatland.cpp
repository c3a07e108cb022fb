// Level open ground for big fights. All that stands near the player is a little camp behind it.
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

constexpr float kFieldReach = 150;
constexpr float kClearing = 105;  // nothing stands within this square, but for the camp

// Lies at negative z, behind a player who starts at the origin and faces +Z. Its trees are placed
// by hand, as the scattered plants stay far outside it.
void AddCamp(Scene& scene) {
  AddArmoury(scene, {0, 0, -12}, 0);
  AddJetpackPickup(scene, {-13, 0, -12});
  AddCampFire(scene, {-10, 0, -24});
  AddLookout(scene, {-24, 0, -30}, 6);
  AddHouse(scene, {.walls = palette::kCoral, .trim = palette::kSlate}, {0, 0, -38}, 0);
  AddRamp(scene, {34, 0, -30}, 90, {7, 2.4f, 10});
  AddCrateStack(scene, {10, 0, -31}, 2);

  SceneObject& trees = scene.Add("Camp Trees");
  for (const Vec3& place : {Vec3{-12, 0, -40}, Vec3{13, 0, -44}, Vec3{-34, 0, -42}, Vec3{24, 0, -50}})
    AddWild(trees, Wild::Oak, place, 1.2f);
}

}  // namespace

void BuildFlatland(Scene& scene) {
  AddMapBasics(scene,
               {.spawnPoints = {kZero}, .startCar = {16, 0, -20}, .walkable = {{}, {kFieldReach, 20, kFieldReach}}});
  AddMeadow(scene, kFieldReach);
  AddHorizon(scene, 260);
  AddCamp(scene);
  AddWindmill(scene, {55, 0, 160}, 200);

  Scatter(scene, {Wild::Oak, Wild::Oak, Wild::Pine, Wild::Pine, Wild::Blossom}, 1100, 230, 1, [](Vec2 place) {
    // Taking the larger coordinate gives a square edge that matches the field. Woods begin past
    // 154, just beyond the field's 150, and fill only the patches where the noise is above 0.5.
    const float out = std::max(std::abs(place.x), std::abs(place.y));
    const bool inAWood = Noise(place.x / 45, place.y / 45) > 0.5f;
    return out > kFieldReach + 4 && inAWood ? std::optional(0.f) : std::nullopt;
  });
  Scatter(scene, {Wild::Bush, Wild::Boulder, Wild::Oak}, 70, kFieldReach, 2, [](Vec2 place) {
    // Keeps these plants to a square band beyond 125, so the middle of the field stays open.
    return std::max(std::abs(place.x), std::abs(place.y)) > kClearing + 20 ? std::optional(0.f) : std::nullopt;
  });
}

}  // namespace content
