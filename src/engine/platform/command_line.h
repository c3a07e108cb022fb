#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace engine {

struct LaunchOptions {
  int width = 1280, height = 720;
  bool touch = false;
  bool verbose = false;
  std::filesystem::path dataFolder;  // empty unless given
  // Of a program with a window.
  bool fullscreen = false;
  // Of a program that plays a script.
  uint64_t seed = 0;
  std::string script;
};

struct Program {
  std::string name, version, description;
  bool playsScript = false;
};

// The options, or else the exit code once the help, the version or what is wrong has been printed.
std::variant<LaunchOptions, int> ReadCommandLine(const Program& program, int argc, char** argv);

}  // namespace engine
