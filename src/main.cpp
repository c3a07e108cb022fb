/*
 * Starts the program, runs its frames and turns failures into exit codes. Main reads the command
 * line and settles the data folder before Play builds the window, graphics and world, launches the
 * content and loops until the world is asked to quit.
 */
#include <fmt/core.h>

#include <random>

#include "content/launch.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/large_pages.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_contents.h"

using namespace engine;

namespace {

constexpr int kBadUsage = 2;

// The locals are destroyed in reverse order, so the world goes before the graphics, and the
// graphics before the window. The drawing callback captures them by reference and relies on this
// scope.
void Play(const LaunchOptions& options) {
  Window window({"Tumbleyard", options.width, options.height, options.fullscreen});
  Graphics graphics;
  World world(std::random_device{}());
  if (!audio::OpenDevice()) log::Info("There is no sound device; playing on in silence");
  content::Launch(options, graphics.IsSoftwareRenderer() ? 0 : quality::Level());
  world.At(Stage::Draw, [&] { graphics.Draw(ui::BuildOverlay()); });

  // The first frame runs with zero seconds; each later one gets what Present returned.
  for (double seconds = 0; !world.IsQuitRequested(); seconds = window.Present()) {
    window.Exchange();
    world.RunFrame(seconds);
  }
  world.Quit();
}

}  // namespace

int main(int argc, char** argv) {
  PreferLargePages(argv);
  const Program program{"tumbleyard", TUMBLEYARD_VERSION,
                        "A physics toy box: drop in monsters, allies, walls and cars, start a fight, and join in."};
  auto commandLine = ReadCommandLine(program, argc, argv);
  // An int here means that the command line already decided the outcome, so nothing is launched.
  if (const int* exitCode = std::get_if<int>(&commandLine)) return *exitCode;

  LaunchOptions& options = std::get<LaunchOptions>(commandLine);
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder(program.name);
  if (options.dataFolder.empty()) {
    fmt::print(stderr,
               "{}: cannot tell where to keep the preferences: there is no home folder; give one with --data-dir\n",
               program.name);
    return kBadUsage;
  }
  if (options.verbose) log::SetConsoleLevel(log::Level::Info);
  try {
    Play(options);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", program.name, failure.what());
    return 1;
  }
}
