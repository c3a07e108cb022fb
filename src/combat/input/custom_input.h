#pragma once

#include <string>

#include "combat/combat.h"
#include "engine/input/input_actions.h"
#include "engine/input/key.h"

namespace game::Ulvard::Terrolan {

enum class CustomInputType { Key, MouseButton, Axis };

// One binding of an input script, with the group and the action under which a menu lists it. An axis acts as a button
// that is down past halfway; it reports Down on every such frame, and Up on every other.
struct CustomInput {
  std::string group, action;
  CustomInputType inputType = CustomInputType::Key;
  Key key = Key::None;
  MouseButton mouseButton = MouseButton::Left;
  std::string axis;
  bool getAxisRaw = false;

  CustomInput() = default;
  CustomInput(std::string group, std::string action, Key key);
  CustomInput(std::string group, std::string action, MouseButton mouseButton);
  CustomInput(std::string group, std::string action, std::string axis);

  bool Down() const;
  bool Up() const;
  bool Pressed() const;
  float FloatValue() const;

  // Such as "Left Shift", "Mouse 1" or "Horizontal Axis".
  std::string GetInputAsString() const;
  ListedBinding Listed() const { return {group, action, GetInputAsString()}; }
  static std::string AddSpacesBeforeCapitals(std::string_view text);
};

// 1 while the first is held, else -1 while the second is, else 0.
inline float PushOf(const CustomInput& up, const CustomInput& down) {
  return up.Pressed() ? 1 : down.Pressed() ? -1 : 0;
}

}  // namespace game::Ulvard::Terrolan
