#include "engine/core/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace engine::preferences {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr double kSaveDelay = 0.25;  // real seconds

struct Store {
  Json values = Json::object();
  fs::path file;
  std::optional<double> unsavedSince;
  bool warned = false;
};

RunLocal<Store> store;

const Json& Stored(std::string_view key) {
  static const Json kNothing;
  const auto found = store->values.find(key);
  return found == store->values.end() ? kNothing : *found;
}

bool IsNumberWithin(const Json& value, double low, double high) {
  return value.is_number() && value.get<double>() >= low && value.get<double>() <= high;
}

void NoteChange() {
  if (!store->unsavedSince) store->unsavedSince = clocks::PreciseRealNow();
}

void Set(std::string_view key, Json value) {
  Json& stored = store->values[std::string(key)];
  if (stored == value && stored.is_number_float() == value.is_number_float()) return;
  stored = std::move(value);
  NoteChange();
}

// Whether the file is out of the way.
bool SetAside(const fs::path& file) {
  std::error_code error;
  fs::path aside;
  for (int copy = 1; aside.empty() || fs::exists(aside, error); ++copy)
    aside = fmt::format("{}.damaged-{}", file.string(), copy);
  fs::rename(file, aside, error);
  if (error) {
    log::Warning("The preferences in {} are damaged and cannot be moved; changes will not be saved", file.string());
  } else {
    log::Warning("The preferences were damaged; they are kept as {}", aside.string());
  }
  return !error;
}

bool WriteDurably(const fs::path& file, std::string_view text) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return false;
  const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
  return close(descriptor) == 0 && written;
}

// A kill at any moment leaves the old file or the new one.
bool Replace(const fs::path& file, std::string_view text) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::path draft = file.string() + ".new";
  if (!WriteDurably(draft, text)) return false;
  fs::rename(draft, file, error);
  return !error;
}

}  // namespace

int GetInt(std::string_view key, int fallback, int low, int high) {
  const Json& value = Stored(key);
  return value.is_number_integer() && IsNumberWithin(value, low, high) ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback, float low, float high) {
  const Json& value = Stored(key);
  return IsNumberWithin(value, low, high) ? value.get<float>() : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
  const Json& value = Stored(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetText(std::string_view key, std::string_view value) { Set(key, value); }

int Increment(std::string_view key) {
  const int count = GetInt(key, 0, 0, std::numeric_limits<int>::max() - 1) + 1;
  SetInt(key, count);
  return count;
}

std::string ToJson() { return store->values.dump(2, ' ', false, Json::error_handler_t::replace); }

void Open(const fs::path& file) {
  *store = {.file = file};
  std::error_code error;
  if (!fs::exists(file, error)) return;

  Json values;
  if (fs::is_regular_file(file, error)) values = Json::parse(std::ifstream(file), nullptr, false);
  if (!values.is_object()) {
    if (!SetAside(file)) store->file.clear();
    return;
  }
  for (auto& [key, value] : values.items()) {
    if (value.is_primitive()) store->values[key] = std::move(value);
  }
}

void Save() {
  if (!std::exchange(store->unsavedSince, std::nullopt) || store->file.empty()) return;
  if (!Replace(store->file, ToJson() + '\n') && !std::exchange(store->warned, true)) {
    log::Warning("Cannot write {}; preferences will last until the game ends", store->file.string());
  }
}

void SaveWhenDue() {
  if (store->unsavedSince && clocks::PreciseRealNow() - *store->unsavedSince >= kSaveDelay) Save();
}

}  // namespace engine::preferences
