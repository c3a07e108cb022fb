// What only a fresh process can show: how long things take while every cache is cold, and whether memory grows.
#include <fmt/core.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "benchmarks/budget.h"

namespace {

constexpr const char* kToMenu = "until 2 /scenes has \"MainMenu\"\n";

struct Outcome {
  double yardsticks;
  std::vector<double> printed;
};

double ChildrenMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Plays a script, which prints only numbers, in the playtest beside this program.
Outcome Play(const std::string& script) {
  std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  const double before = ChildrenMilliseconds();
  FILE* output = popen(fmt::format("./playtest - <<'END'\n{}END\n", script).c_str(), "r");
  std::vector<double> printed;
  for (double number = 0; output && std::fscanf(output, "%lf", &number) == 1;) printed.push_back(number);
  if (!output || pclose(output) != 0) throw std::runtime_error("playtest failed");
  return {(ChildrenMilliseconds() - before) / budget::YardstickMilliseconds(), printed};
}

std::string RoundOf(std::string_view map) {
  std::string round = fmt::format("tap \"Play {}\"\nuntil 1 /controls has \"Menu\"\n", map);
  for (int pair = 0; pair < 6; ++pair)
    round += fmt::format("spawn Speakerman {0} 0 20\nspawn SimpleToilet {0} 0 24\nspawn Cow {0} 0 28\n", pair - 3);
  round += "equip 0\ntap Fire\nwait 8\nkey Escape\nuntil 1 /scenes has \"MainMenu\"\nwait 0.5\n";
  return round + "print /object_count\nprint /memory\n";
}

BUDGET("Game/loading", state) {
  budget::Report(state, "launch to the menu", Play(kToMenu).yardsticks, 200);
  for (const std::string_view scenes : {"Flatland MainGameplay", "Town MainGameplay", "Canyon MainGameplay", "Speedway",
                                        "TankYard", "Loadout", "MRV_SpaceCombat", "Showroom", "Trail"}) {
    const std::string_view first = scenes.substr(0, scenes.find(' '));
    budget::Report(state, fmt::format("loading {}, with the launch", first),
                   Play(fmt::format("{}load {}\n", kToMenu, scenes)).yardsticks, 400);
  }
}

BUDGET("Game/rounds", state) {
  std::string script = kToMenu;
  for (int round = 0; round < 20; ++round) script += RoundOf("Flatland");
  const std::vector<double> printed = Play(script).printed;
  const double firstObjects = printed[0], firstMemory = printed[1], lastObjects = printed.end()[-2],
               lastMemory = printed.back();
  budget::Report(state, "20 rounds of menu, map, fight: objects gained", lastObjects - firstObjects, 0, "objects");
  budget::Report(state, "20 rounds of menu, map, fight: memory gained", 100 * (lastMemory / firstMemory - 1), 5, "%");
}

}  // namespace
