/*
 * Resolves textual control paths to channels and reads them out of a frame's numbers. One
 * PathTable, built on the first lookup and kept for the whole program, holds the paths in lower
 * case; a second map, kept for one run, remembers the answer for each spelling as it was given.
 * ControlPath::Find asks the second map first, so a repeated lookup skips the lowering and does
 * not log an unknown path again. Vector and Value then need just the channel array.
 */
#include "engine/input/control_path.h"

#include <cctype>
#include <map>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace engine::input {
namespace {

std::string Lowered(std::string text) {
  // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
  // the cast.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

std::string KeyHint(Key key) {
  // clang-format off
  static const std::map<Key, std::string> kShortNames = {
    {Key::Escape, "Esc"}, {Key::Backspace, "Bksp"}, {Key::Delete, "Del"}, {Key::Comma, ","}, {Key::Period, "."},
    {Key::Slash, "/"}, {Key::Minus, "-"}, {Key::Equals, "="}, {Key::LeftBracket, "["}, {Key::RightBracket, "]"},
    {Key::UpArrow, "Up"}, {Key::DownArrow, "Down"}, {Key::LeftArrow, "Left"}, {Key::RightArrow, "Right"},
    {Key::LeftShift, "Shift"}, {Key::RightShift, "Shift"}, {Key::LeftControl, "Ctrl"}, {Key::RightControl, "Ctrl"},
    {Key::LeftAlt, "Alt"}, {Key::RightAlt, "Alt"},
  };
  // clang-format on
  if (key >= Key::Digit0 && key <= Key::Digit9) return std::to_string(channel::Of(key) - channel::Of(Key::Digit0));
  const auto found = kShortNames.find(key);
  return found != kShortNames.end() ? found->second : std::string(KeyName(key));
}

// Every path that there is, in lower case.
class PathTable {
 public:
  PathTable() {
    AddKeyboard();
    AddPointers();
    AddGamepad();
  }

  const ControlPath* Find(std::string_view path) const {
    const auto found = paths.find(Lowered(std::string(path)));
    // The address stays good because the table is not changed after its constructor.
    return found == paths.end() ? nullptr : &found->second;
  }

 private:
  void Add(const std::string& path, ControlPath control) { paths[Lowered(path)] = std::move(control); }

  void AddKey(std::string_view name, Key key) {
    Add("<Keyboard>/" + std::string(name), {Device::Keyboard, channel::Of(key), false, 0, KeyHint(key)});
  }

  // `x` is the channel of the horizontal number, and the next channel is the vertical. The path
  // itself gives both, /x and /y a signed number, and the four directions one half of an axis
  // each.
  void AddVector(const std::string& path, Device device, int x, const std::string& hint) {
    Add(path, {device, x, true, 0, hint});
    Add(path + "/x", {device, x, false, 0, hint});
    Add(path + "/y", {device, x + 1, false, 0, hint});
    Add(path + "/right", {device, x, false, 1, hint});
    Add(path + "/left", {device, x, false, -1, hint});
    Add(path + "/up", {device, x + 1, false, 1, hint});
    Add(path + "/down", {device, x + 1, false, -1, hint});
  }

  void AddKeyboard() {
    // Counts on Key values running without gaps from A up to NumpadEnter, the last before the
    // mouse buttons.
    for (int index = channel::Of(Key::A); index < channel::kFirstMouseButton; ++index) {
      AddKey(KeyName(Key{index}), Key{index});
    }
    // Gives the digits their bare figure as a name: "<Keyboard>/5" is Digit0 + 5.
    for (int digit = 0; digit <= 9; ++digit) AddKey(std::to_string(digit), Key{channel::Of(Key::Digit0) + digit});
    AddKey("leftCtrl", Key::LeftControl);
    AddKey("rightCtrl", Key::RightControl);
  }

  void AddPointers() {
    Add("<Mouse>/leftButton", {Device::Mouse, channel::Of(MouseButton::Left), false, 0, "LMB"});
    Add("<Mouse>/rightButton", {Device::Mouse, channel::Of(MouseButton::Right), false, 0, "RMB"});
    Add("<Mouse>/middleButton", {Device::Mouse, channel::Of(MouseButton::Middle), false, 0, "MMB"});
    AddVector("<Mouse>/delta", Device::Mouse, channel::kMouseDelta, "Mouse");
    AddVector("<Mouse>/position", Device::Mouse, channel::kMousePosition, "Mouse");
    AddVector("<Mouse>/scroll", Device::Mouse, channel::kMouseWheel, "Wheel");
    AddVector("<Touchscreen>/delta", Device::Touchscreen, channel::kTouchDelta, "");
  }

  void AddGamepad() {
    struct PadButton {
      std::string name;
      PadControl control;
      std::string hint;
    };
    using enum PadControl;
    const PadButton buttons[] = {
        {"buttonSouth", South, "A"},
        {"buttonEast", East, "B"},
        {"buttonWest", West, "X"},
        {"buttonNorth", North, "Y"},
        {"leftTrigger", LeftTrigger, "LT"},
        {"rightTrigger", RightTrigger, "RT"},
        {"leftShoulder", LeftShoulder, "LB"},
        {"rightShoulder", RightShoulder, "RB"},
        {"leftStickPress", LeftStickPress, "L3"},
        {"rightStickPress", RightStickPress, "R3"},
        {"select", Select, "Select"},
        {"start", Start, "Start"},
        {"dpad/up", DpadUp, "Up"},
        {"dpad/down", DpadDown, "Down"},
        {"dpad/left", DpadLeft, "Left"},
        {"dpad/right", DpadRight, "Right"},
    };
    // AddVector takes the vertical number from the next channel, so in PadControl it must directly
    // follow LeftStickX, and likewise RightStickX.
    AddVector("<Gamepad>/leftStick", Device::Gamepad, channel::Of(LeftStickX), "LS");
    AddVector("<Gamepad>/rightStick", Device::Gamepad, channel::Of(RightStickX), "RS");
    AddVector("<Gamepad>/dpad", Device::Gamepad, channel::kDpad, "Pad");
    // The buttons must come after the dpad vector: "dpad/up" and the other three replace the
    // halves that AddVector made under the same paths, so they read the button channels and have
    // their own hints.
    for (const PadButton& button : buttons) {
      Add("<Gamepad>/" + button.name, {Device::Gamepad, channel::Of(button.control), false, 0, button.hint});
    }
  }

  std::map<std::string, ControlPath> paths;
};

// Together with std::equal_to<> in the map, this lets find take a string_view without building a
// string.
struct PathHash : std::hash<std::string_view> {
  using is_transparent = void;
};

RunLocal<std::unordered_map<std::string, const ControlPath*, PathHash, std::equal_to<>>> pathsAsSpelled;

}  // namespace

const ControlPath& ControlPath::Find(std::string_view path) {
  if (const auto known = pathsAsSpelled->find(path); known != pathsAsSpelled->end()) return *known->second;

  static const PathTable kTable;
  static const ControlPath kNothing;
  const ControlPath* control = kTable.Find(path);
  // An empty path reads 0 as well, but is no error.
  if (!control && !path.empty()) log::Error("No device has the control \"{}\"", path);
  // Unknown paths are remembered too, pointing at kNothing, so each spelling is reported once in a
  // run.
  return *pathsAsSpelled->emplace(path, control ? control : &kNothing).first->second;
}

Vec2 ControlPath::Vector(const Channels& channels) const {
  if (isVector) return {channels[channel], channels[channel + 1]};
  // For a half of -1, a channel at -0.6 reads 0.6 and one at 0.6 reads 0; a whole axis keeps its
  // sign.
  return {half == 0 ? channels[channel] : std::max(0.f, channels[channel] * half), 0};
}

float ControlPath::Value(const Channels& channels) const {
  return isVector ? Length(Vector(channels)) : Vector(channels).x;
}

}  // namespace engine::input
