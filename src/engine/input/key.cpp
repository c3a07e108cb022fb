/*
 * Gives each key its name by using the enum value as an index into a fixed table.
 */
#include "engine/input/key.h"

#include <iterator>

namespace engine {

// The table must follow the order of Key. The assertion below checks only the number of names, so
// two swapped entries would still compile. The returned view points to static text and stays
// valid.
std::string_view KeyName(Key key) {
  // clang-format off
  static constexpr std::string_view kNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Delete", "Comma", "Period", "Slash", "Minus", "Equals",
    "LeftBracket", "RightBracket",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Numpad0", "Numpad1", "Numpad2", "Numpad3", "Numpad4", "Numpad5", "Numpad6", "Numpad7", "Numpad8", "Numpad9",
    "NumpadPlus", "NumpadMinus", "NumpadMultiply", "NumpadDivide", "NumpadEnter",
  };
  // clang-format on
  static_assert(std::size(kNames) == static_cast<size_t>(Key::NumpadEnter) + 1);
  // A negative value becomes a huge unsigned one, so the single comparison below catches both ends
  // and falls back to "None".
  const auto index = static_cast<size_t>(key);
  return kNames[index < std::size(kNames) ? index : 0];
}

}  // namespace engine
