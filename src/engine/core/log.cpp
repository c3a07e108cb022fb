/*
 * Formats each line once and hands it to the console, if its level is high enough, and to every
 * living Recorder. Recorders enter and leave the shared list in their constructor and destructor,
 * so the list holds plain pointers that it does not own.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <vector>

namespace engine::log {
namespace {

Level consoleLevel = Level::Warning;
std::vector<Recorder*> recorders;

void Print(Level level, const std::string& text) {
  static spdlog::logger console = [] {
    spdlog::logger logger("console", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%^%l%$: %v");
    return logger;
  }();
  // Indexed by the value of Level, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  console.log(kLevels[static_cast<int>(level)], text);
}

}  // namespace

void SetConsoleLevel(Level level) { consoleLevel = level; }

// Any recorder makes every level wanted, as recorders ignore the console level.
bool IsWanted(Level level) { return level >= consoleLevel || !recorders.empty(); }

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
  const std::string text = fmt::vformat(format, arguments);
  if (level >= consoleLevel) Print(level, text);
  for (Recorder* recorder : recorders) {
    // Dropping the oldest line first keeps the size from ever passing kCapacity.
    if (recorder->lines.size() == Recorder::kCapacity) recorder->lines.pop_front();
    recorder->lines.push_back({level, text});
    if (level == Level::Error) recorder->errors.push_back(text);
  }
}

Recorder::Recorder() { recorders.push_back(this); }

Recorder::~Recorder() { std::erase(recorders, this); }

int Recorder::Count(std::string_view text) const {
  const auto matches = [&](const Line& line) { return line.text.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(lines, matches));
}

}  // namespace engine::log
