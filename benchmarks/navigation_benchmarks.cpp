#include "app/game.h"
#include "benchmarks/budget.h"
#include "content/install.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/commands/erase_map_button.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace game {
namespace {

constexpr int kRows = 10;         // of a square of a hundred pieces
constexpr float kSpacing = 4.5f;  // m, a little more than a wall's width
constexpr int kFewestFrames = 5;  // for what is destroyed at the end of a frame to be missed
constexpr int kMostFrames = 600;  // for a change to be in the mesh

// A map with the player in it, and pieces that are built where the player stands.
class Site {
 public:
  World world;

  explicit Site(std::string_view map) {
    content::Install();
    scenes::Load(map);
    scenes::Load("MainGameplay", LoadMode::Additive);
    budget::TimeFrames(world, 300);  // while the props settle
    WorstFrameUntilSettled();
    const Ref<SceneObject> player = FindTagged(tag::kPlayer);
    origin = player ? player->Position() : Vec3();
  }

  void Build(int count) {
    const Ref<SceneObject> wall = GameObjectManager::Instance()->GetGameObjectByType(GameObjectType::BaseWall);
    for (int i = 0; i < count; ++i) {
      const Vec3 offset{(i % kRows - kRows / 2) * kSpacing, 0, 6 + i / kRows * kSpacing};
      WeaponGravyGun::Place(wall, origin + offset);
    }
  }

  // In Y, counting whatever was done before the first frame.
  double WorstFrameUntilSettled(const std::function<void()>& first = {}) {
    const double yardstick = budget::YardstickMilliseconds();
    double worst = budget::Milliseconds([&] {
      if (first) first();
      world.RunFrame(budget::kFrame);
    });
    for (int frame = 1; frame < kFewestFrames || (frame < kMostFrames && !Find<NavigationMesh>()->IsSettled());
         ++frame) {
      worst = std::max(worst, budget::Milliseconds([&] { world.RunFrame(budget::kFrame); }));
    }
    return worst / yardstick;
  }

 private:
  Vec3 origin;
};

BUDGET("Navigation/building", state) {
  for (const std::string_view map : {"Flatland", "Town"}) {
    Site site(map);
    budget::Report(state, fmt::format("placing a piece in {}, its worst frame", map),
                   site.WorstFrameUntilSettled([&] { site.Build(1); }), 0.5);
    budget::Report(state, fmt::format("erasing it in {}, the worst frame", map),
                   site.WorstFrameUntilSettled([&] { Find<EraseMapButton>()->Erase(); }), 0.5);
    budget::TimeFrames(site.world, 60);
    budget::Report(state, fmt::format("placing 100 pieces in {} at once, the worst frame", map),
                   site.WorstFrameUntilSettled([&] { site.Build(kRows * kRows); }), 1);
    budget::TimeFrames(site.world, 120);
    budget::Report(state, fmt::format("100 pieces that stand still in {}, a frame", map),
                   budget::TimeFrames(site.world, 600).mean, 0.1);
  }
}

}  // namespace
}  // namespace game
