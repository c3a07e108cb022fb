/*
 * Answers a path such as /player/health by building one branch of JSON and walking down it.
 * Segments splits the path, Branch picks a builder by the first segment, Query follows the
 * remaining ones, and Shorten tidies the numbers at the end. An unknown first segment is a
 * Failure, but a later one that leads nowhere gives an empty optional, so a caller can ask again
 * after more frames.
 */
#include "playtest/state.h"

#include "engine/audio/sound_source.h"
#include "engine/core/preferences.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "playtest/resident_memory.h"
#include "playtest/walker.h"

namespace playtest {
namespace {

Json TimeState() {
  return {{"real", clocks::PreciseRealNow()},
          {"scaled", clocks::PreciseNow()},
          {"scale", clocks::Scale()},
          {"frame", clocks::Frame()}};
}

Json LogState(const log::Recorder& logged) {
  Json texts = Json::array();
  for (const log::Line& line : logged.lines) texts.push_back(line.text);
  return texts;
}

Json AnalyticsState() {
  Json events = Json::array();
  for (const AnalyticsEvent& event : LocalServices::Current().events) {
    Json parameters = Json::object();
    for (const auto& parameter : event.parameters) {
      // A parameter's value is a variant; the generic lambda stores whichever alternative it holds
      // under its own JSON type.
      std::visit([&](const auto& value) { parameters[parameter.first] = value; }, parameter.second);
    }
    events.push_back({{"name", event.name}, {"parameters", parameters}});
  }
  return events;
}

// Holds only the object that the path goes on to name; an active one comes before its hidden namesakes.
Json ObjectsState(const std::string& name) {
  Ref<SceneObject> object = FindNamed(name);
  if (!object) object = FindNamed(name, Search::WithInactive);
  // The name is still a key here, so "/objects/X" reads as null for a missing X, while
  // "/objects/X/active" names nothing.
  if (!object) return {{name, nullptr}};
  return {{name,
           {{"active", object->IsActive()},
            {"position", ToJson(object->Position())},
            {"angles", ToJson(object->Angles())},
            {"scale", ToJson(object->LocalScale())}}}};
}

// `next` is the second segment, and only the "objects" branch uses it.
Json Branch(const Driver& driver, const std::string& name, const std::string& next) {
  if (name == "time") return TimeState();
  if (name == "scenes") return scenes::LoadedNames();
  if (name == "controls") return driver.controls;
  if (name == "texts") return driver.texts;
  // Parsed from text so that a path can go on into single preferences.
  if (name == "preferences") return Json::parse(preferences::ToJson());
  if (name == "log") return LogState(driver.logged);
  if (name == "analytics") return AnalyticsState();
  if (name == "services") return LocalServices::Current().requests;
  if (name == "sounds") return audio::PlayedClips();
  if (name == "sound_paused") return audio::IsPaused();
  if (name == "cursor") return {{"locked", input::CursorState().locked}, {"visible", input::CursorState().visible}};
  if (name == "components") return World::Current().CreatedComponentTypes();
  if (name == "sandbox") return SandboxState();
  if (name == "objects") return ObjectsState(next);
  if (name == "player") return PlayerState();
  if (name == "memory") return ResidentMegabytes();
  if (name == "walker") return WalkerState();
  if (name == "object_count") return World::Current().ObjectCount();
  if (name == "cars") return CarsState();
  if (name == "actors") return ActorsState();
  if (name == "own_ship") return OwnShipState();
  if (name == "flight") return FlightState();
  if (name == "ships") return ShipsState();
  throw Failure(fmt::format("there is no state named \"/{}\"", name));
}

std::vector<std::string> Segments(const std::string& path) {
  // Also rejects the empty path, so at least one segment comes back and Query may read
  // segments[0].
  if (!path.starts_with('/')) throw Failure(fmt::format("PATH must start with a slash, not \"{}\"", path));
  std::vector<std::string> segments;
  // A json_pointer gives up only its last token, so the segments are gathered backwards and then
  // reversed. It also decodes escapes: "/objects/A~1B" yields "objects" and "A/B", which lets a
  // name contain a slash.
  for (Json::json_pointer pointer(path); !pointer.empty(); pointer.pop_back()) segments.push_back(pointer.back());
  std::ranges::reverse(segments);
  return segments;
}

// The game's numbers are floats: 0.1f must read as 0.1, not as 0.10000000149.
void Shorten(Json& value) {
  if (value.is_structured()) {
    for (Json& element : value) Shorten(element);
  } else if (value.is_number_float()) {
    // Formatting as a float gives the shortest text that identifies it, and parsing that gives the
    // nearest double. Values that began as doubles are cut to float precision too.
    value = std::strtod(fmt::format("{}", value.get<float>()).c_str(), nullptr);
  }
}

}  // namespace

std::optional<Json> Query(const Driver& driver, const std::string& path) {
  const std::vector<std::string> segments = Segments(path);
  Json value = Branch(driver, segments[0], ElementOr(segments, 1));
  for (const std::string& segment : std::span(segments).subspan(1)) {
    // "/log/#" is the number of log lines. On an object "#" is an ordinary key.
    if (segment == "#" && value.is_array()) {
      value = value.size();
      continue;
    }
    // A pointer of one token serves objects and arrays alike: "2" is a key in the first and an
    // index in the second.
    const Json::json_pointer step = Json::json_pointer() / segment;
    if (!value.contains(step)) return std::nullopt;
    value = Json(std::move(value[step]));
  }
  // Done last, so the parts of the branch that the path passed over are not converted.
  Shorten(value);
  return value;
}

}  // namespace playtest
