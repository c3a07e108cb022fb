#pragma once

#include <fmt/core.h>

#include <deque>
#include <string>
#include <string_view>

// The log. The console shows warnings and errors unless asked for more; a line that nobody wants is never formatted.
// Texts are fmt formats: `log::Error("{} has no body", Object().Path())`.
namespace engine::log {

enum class Level { Info, Warning, Error, Silent };

struct Line {
  Level level;
  std::string text;
};

void SetConsoleLevel(Level level);
bool IsWanted(Level level);
void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
  if (IsWanted(Level::Info)) Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(Level::Error, format, fmt::make_format_args(arguments...));
}

// Keeps what is logged at any level while it lives.
class Recorder {
 public:
  static constexpr size_t kCapacity = 10'000;

  std::deque<Line> lines;          // the latest kCapacity
  std::deque<std::string> errors;  // never dropped; readers clear it

  Recorder();
  Recorder(const Recorder&) = delete;
  ~Recorder();

  // How many of `lines` contain the text.
  int Count(std::string_view text) const;
};

}  // namespace engine::log
