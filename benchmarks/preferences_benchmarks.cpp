#include <unistd.h>

#include <chrono>

#include "app/settings/global_settings.h"
#include "benchmarks/budget.h"
#include "content/launch.h"
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

namespace fs = std::filesystem;

double WallMilliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A slider dragged in the settings, with every change saved at once: the worst case, since the game waits a moment
// between saves. Timed on the wall clock, since a wait for the disk costs no processor time yet stalls the frame.
BUDGET("Preferences/ChangeASetting", state) {
  constexpr int kChanges = 600;
  const fs::path folder = fs::temp_directory_path() / fmt::format("tumbleyard-benchmark-{}", getpid());
  {
    World world;
    content::Launch({.dataFolder = folder}, 0);
    while (!scenes::IsLoaded("MainMenu")) world.RunFrame(budget::kFrame);
    std::vector<double> costs;
    for (int change = 0; change < kChanges; ++change) {
      costs.push_back(WallMilliseconds([&] {
        GlobalSettings::SetMainVolume(change % 100 / 100.f);
        preferences::Save();
      }));
      world.RunFrame(budget::kFrame);
    }
    world.Quit();
    std::ranges::sort(costs);
    budget::Report(state, "a change of a setting, saved, the 99th percentile",
                   costs[kChanges * 99 / 100] / budget::YardstickMilliseconds(), 0.05);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace game
