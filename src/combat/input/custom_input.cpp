/*
 * Gives keys, mouse buttons and axes one interface, so that control scripts need not know which
 * kind a binding is. The constructor chosen sets inputType, and each query branches on it to read
 * the matching device state. Nothing is remembered between frames, which is why an axis has a
 * level but no moment of being pressed.
 */
#include "combat/input/custom_input.h"

#include <cctype>

#include "engine/input/input.h"

namespace game::Ulvard::Terrolan {
namespace {

// An axis at exactly this value is neither pressed nor up, as both tests are strict.
constexpr float kAxisThreshold = 0.5f;

}  // namespace

// Leaves inputType at its default, Key.
CustomInput::CustomInput(std::string group, std::string action, Key key)
    : group(std::move(group)), action(std::move(action)), key(key) {}

CustomInput::CustomInput(std::string group, std::string action, MouseButton mouseButton)
    : group(std::move(group)),
      action(std::move(action)),
      inputType(CustomInputType::MouseButton),
      mouseButton(mouseButton) {}

CustomInput::CustomInput(std::string group, std::string action, std::string axis)
    : group(std::move(group)), action(std::move(action)), inputType(CustomInputType::Axis), axis(std::move(axis)) {}

bool CustomInput::Down() const {
  if (inputType == CustomInputType::Axis) return Pressed();
  return inputType == CustomInputType::Key ? input::WentDown(key) : input::WentDown(mouseButton);
}

bool CustomInput::Up() const {
  // Negative values count as up too, so the far side of a two-way axis, such as -0.8, does not
  // press it.
  if (inputType == CustomInputType::Axis) return input::GetAxis(axis) < kAxisThreshold;
  return inputType == CustomInputType::Key ? input::WentUp(key) : input::WentUp(mouseButton);
}

bool CustomInput::Pressed() const {
  if (inputType == CustomInputType::Axis) return input::GetAxis(axis) > kAxisThreshold;
  return inputType == CustomInputType::Key ? input::IsHeld(key) : input::IsHeld(mouseButton);
}

float CustomInput::FloatValue() const {
  if (inputType != CustomInputType::Axis) return Pressed() ? 1 : 0;
  // The raw setting matters here alone; Down, Up and Pressed test the GetAxis value.
  return getAxisRaw ? input::GetRawAxis(axis) : input::GetAxis(axis);
}

std::string CustomInput::GetInputAsString() const {
  if (inputType == CustomInputType::Axis) return axis + " Axis";
  if (inputType == CustomInputType::MouseButton) return fmt::format("Mouse {}", static_cast<int>(mouseButton));
  return AddSpacesBeforeCapitals(KeyName(key));
}

std::string CustomInput::AddSpacesBeforeCapitals(std::string_view text) {
  std::string spaced;
  for (const char letter : text) {
    // "LeftShift" becomes "Left Shift", with no space before the first letter. The cast is needed
    // because std::isupper is undefined for a negative char.
    if (!spaced.empty() && std::isupper(static_cast<unsigned char>(letter))) spaced += ' ';
    spaced += letter;
  }
  return spaced;
}

}  // namespace game::Ulvard::Terrolan
