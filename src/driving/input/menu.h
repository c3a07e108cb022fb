#pragma once

#include "app/game.h"
#include "driving/common/value_types.h"

namespace engine {
class Button;
class DropDown;
struct Gamepad;
}  // namespace engine

namespace game::Drosk {

// The menu of a driving scene: buttons that lead to scenes, a gamepad for each player, and the list of keys, which
// F1 shows and hides.
class Menu : public Component {
 public:
  struct ButtonScene {
    Ref<Button> Btn;
    SceneField Scene;
  };

  std::vector<ButtonScene> ButtonScenes;
  bool CanHideMainMenu = false;  // MainParent then starts hidden, and Escape toggles it
  Ref<SceneObject> MainParent, HelpUIParent;
  Ref<DropDown> GamepadPlayer1, GamepadPlayer2;

  // Stored; 0 is none, and gamepads count from 1.
  static int LastSelectedGamepadP1();
  static int LastSelectedGamepadP2();

  void OnChangeGamepadP1(int value);
  void OnChangeGamepadP2(int value);

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;
};

}  // namespace game::Drosk
