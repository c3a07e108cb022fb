// Plays the real game from a script, without a window and as fast as it can. README.md beside this file has the
// commands.
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "engine/platform/large_pages.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

// A script that fails exits with 1, and one that cannot be read with 2.
constexpr int kFailed = 1, kBadUsage = 2;

class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp writes the folder's real name over the X's in `path`, which is initialised before
    // this body runs.
    if (!mkdtemp(path.data())) throw Failure("cannot make a temporary folder");
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing out of a
    // destructor.
    fs::remove_all(path, ignored);
  }

  std::string path = fs::temp_directory_path() / "playtest-XXXXXX";
};

int Play(std::istream& script, LaunchOptions options) {
  // Where a failure is reported: the script's name alone until the first line is read.
  std::string place = options.script;
  try {
    // Declared before the driver and so destroyed after it: the folder outlasts the game that
    // keeps its data there.
    std::optional<TemporaryFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().path;
    Driver driver(options);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
      place = fmt::format("{}: line {}: {}", options.script, ++number, line);
      RunLine(driver, line);
      std::fflush(stdout);
    }
    place = options.script + ": on quitting";
    // Inside the try, so an error logged while quitting fails the run as well.
    driver.Quit();
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}: {}\n", place, failure.what());
    return kFailed;
  }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  engine::PreferLargePages(argv);
  using namespace playtest;
  const auto commandLine =
      ReadCommandLine({"playtest", TUMBLEYARD_VERSION, "Plays Tumbleyard from a script.", true}, argc, argv);
  if (const int* exitCode = std::get_if<int>(&commandLine)) return *exitCode;

  const LaunchOptions& options = std::get<LaunchOptions>(commandLine);
  if (options.verbose) log::SetConsoleLevel(log::Level::Info);
  if (options.script == "-") return Play(std::cin, options);
  std::ifstream file(options.script);
  // Opening a directory as a stream can succeed on Linux, so that is checked separately.
  if (std::error_code ignored; file && !fs::is_directory(options.script, ignored)) return Play(file, options);
  fmt::print(stderr, "playtest: cannot read {}\n", options.script);
  return kBadUsage;
}
