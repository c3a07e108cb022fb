/*
 * Describes a program's options to CLI11, parses the arguments and hands back either the filled
 * options or an exit code. Whether the program plays a script decides which options exist. CLI11
 * writes the flags, the seed and the script straight into the options, while a size first passes a
 * check that can refuse it like any other bad argument.
 */
#include "engine/platform/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

namespace engine {
namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 64, kLargestSide = 8192;

void ReadSize(const std::string& text, LaunchOptions& options) {
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  char rest = 0;
  // The trailing %c catches whatever follows the height: "1280x720" fills two fields and passes,
  // "1280x720p" fills three and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 || !fits(options.width) ||
      !fits(options.height)) {
    throw CLI::ValidationError(
        "--size", fmt::format("expected WxH, each from {} to {}, not \"{}\"", kSmallestSide, kLargestSide, text));
  }
}

}  // namespace

std::variant<LaunchOptions, int> ReadCommandLine(const Program& program, int argc, char** argv) {
  LaunchOptions options;
  std::string dataFolder;
  CLI::App parser(program.description, program.name);
  parser.set_version_flag("--version", program.name + ' ' + program.version, "Print the version and exit");
  parser.add_flag("--touch", options.touch, "Play as on a phone: the mouse is a finger");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { ReadSize(text, options); },
          "The size of the picture in pixels (1280x720)")
      ->type_name("WxH");
  parser.add_option("--data-dir", dataFolder, "The folder that keeps the preferences")->type_name("DIR");
  parser.add_flag("--verbose", options.verbose, "Show information in the log as well as warnings and errors");
  if (program.playsScript) {
    parser.add_option("--seed", options.seed, "The seed of all random numbers (0)")->type_name("N");
    parser.add_option("SCRIPT", options.script, "The script to play, or - for standard input")->required();
  } else {
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  }

  try {
    // CLI11 throws Success for the help and the version. It derives from ParseError, so it must be
    // caught first, or both would end as bad usage.
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", program.name, error.what());
    return kBadUsage;
  }
  options.dataFolder = dataFolder;
  return options;
}

}  // namespace engine
