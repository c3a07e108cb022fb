/*
 * Turns a script line into a function call: the first word picks a handler from a table, and the
 * handler reads on from the same Arguments, just past the name. Handlers share one signature, so a
 * new command needs a function and a table entry.
 */
#include "playtest/commands.h"

#include "engine/scene/scenes.h"

namespace playtest {
namespace {

void WaitFor(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Seconds();
  arguments.End();
  driver.RunFrames(Driver::FramesIn(seconds));
}

void Allow(Driver& driver, Arguments& arguments) {
  // The words are joined again with single blanks, so a text with wider gaps has to be quoted.
  std::string text = arguments.Word("TEXT");
  while (arguments.HasMore()) text += ' ' + arguments.Word("TEXT");
  driver.allowedErrors.push_back(text);
}

// Goes straight to a scene, and adds any further ones to it.
void Load(Driver& driver, Arguments& arguments) {
  scenes::Load(arguments.Word("SCENE"));
  while (arguments.HasMore()) scenes::Load(arguments.Word("SCENE"), LoadMode::Additive);
  driver.RunFrames(2);
}

// clang-format off
const std::map<std::string, void (*)(Driver&, Arguments&)> kCommands = {
    {"allow", Allow},
    {"click", Click},
    {"dogfight", Dogfight},
    {"equip", Equip},
    {"expect", Expect},
    {"focus", Focus},
    {"hold", Hold},
    {"key", PressKey},
    {"listen", Listen},
    {"load", Load},
    {"look", Look},
    {"monkey", Monkey},
    {"mouse", MoveMouse},
    {"pad", WorkPad},
    {"place", Place},
    {"place_every_kind", PlaceEveryKind},
    {"print", Print},
    {"release", Release},
    {"screenshot", Screenshot},
    {"spawn", Spawn},
    {"tap", Tap},
    {"teleport", Teleport},
    {"tilt", Tilt},
    {"time", Time},
    {"until", WaitUntil},
    {"wait", WaitFor},
    {"wreck", Wreck},
};
// clang-format on

}  // namespace

void RunLine(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  // HasMore must come first: it proves that the line has a non-blank character, so the search
  // cannot give npos as an index.
  if (!arguments.HasMore() || line[line.find_first_not_of(" \t\r")] == '#') return;
  const std::string name = arguments.Word("the command");
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw Failure(fmt::format("there is no command named \"{}\"", name));
  command->second(driver, arguments);
  // Also catches errors logged by a handler after its last frame, or without running one.
  driver.ThrowIfErrorLogged();
}

}  // namespace playtest
