/*
 * Fills the two gamepad lists, keeps each player's choice in the preferences, and turns button
 * clicks and two keys into scene loads and visibility changes. Both change handlers go through
 * ChooseGamepad, which writes the chosen gamepad into UserInput's device slots and takes it away
 * from the other list. Options, stored values and handlers share one numbering, in which 0 is no
 * gamepad.
 */
#include "driving/input/menu.h"

#include "driving/input/user_input.h"
#include "engine/core/preferences.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace game::Drosk {
namespace {

constexpr std::string_view kFirstPlayerKey = "GamePadP1";
constexpr std::string_view kSecondPlayerKey = "GamePadP2";
constexpr int kNoGamepad = 0;

int StoredGamepad(std::string_view key) {
  // The upper bound is the number of gamepads present now: with two of them the range is 0 to 2.
  return preferences::GetInt(key, kNoGamepad, kNoGamepad, Count(input::Gamepads()));
}

// No gamepad serves both players.
void ChooseGamepad(int value, std::string_view key, std::optional<Gamepad>& device, DropDown& own, DropDown& other) {
  preferences::SetInt(key, value);
  if (value == kNoGamepad) {
    device.reset();
  } else if (!HasIndex(input::Gamepads(), value - 1)) {
    own.SetValue(kNoGamepad);
  } else {
    device = input::Gamepads()[value - 1];
    // If player 1 takes 2 while player 2's list shows 2, player 2's list goes back to 0.
    if (other.Value() == value) other.SetValue(kNoGamepad);
  }
}

}  // namespace

int Menu::LastSelectedGamepadP1() { return StoredGamepad(kFirstPlayerKey); }

int Menu::LastSelectedGamepadP2() { return StoredGamepad(kSecondPlayerKey); }

void Menu::OnChangeGamepadP1(int value) {
  ChooseGamepad(value, kFirstPlayerKey, *UserInput::DevicePlayer1, *GamepadPlayer1, *GamepadPlayer2);
}

void Menu::OnChangeGamepadP2(int value) {
  ChooseGamepad(value, kSecondPlayerKey, *UserInput::DevicePlayer2, *GamepadPlayer2, *GamepadPlayer1);
}

void Menu::WhenCreated() {
  if (CanHideMainMenu) MainParent->SetActive(false);
  for (const ButtonScene& entry : ButtonScenes) {
    entry.Btn->Clicked.Listen(*this, [name = entry.Scene.SceneName] { scenes::Load(name); });
  }
  if (application::IsMobile() && HelpUIParent) HelpUIParent->SetActive(false);
}

void Menu::WhenStarted() {
  std::vector<std::string> options{"None"};
  for (const Gamepad& gamepad : input::Gamepads()) options.push_back(gamepad.name);
  GamepadPlayer1->options = GamepadPlayer2->options = options;
  GamepadPlayer1->Changed.Listen(*this, &Menu::OnChangeGamepadP1);
  GamepadPlayer2->Changed.Listen(*this, &Menu::OnChangeGamepadP2);
  // Options and listeners are in place before the stored values are set, so a change notice from
  // SetValue finds both.
  GamepadPlayer1->SetValue(LastSelectedGamepadP1());
  GamepadPlayer2->SetValue(LastSelectedGamepadP2());
}

void Menu::EachFrame() {
  if (!input::Has(Device::Keyboard)) return;
  if (input::WentDown(Key::F1)) {
    if (HelpUIParent) HelpUIParent->SetActive(!HelpUIParent->IsActiveSelf());
  } else if (CanHideMainMenu && input::WentDown(Key::Escape)) {
    // With one registered scene or none there is nowhere to go, so Escape can hide the menu but
    // not show it.
    const bool leadsAnywhere = scenes::RegisteredCount() > 1;
    MainParent->SetActive(leadsAnywhere && !MainParent->IsActiveSelf());
  }
}

}  // namespace game::Drosk
