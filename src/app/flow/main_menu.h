#pragma once

#include <string>

#include "app/game.h"

namespace engine {
class Button;
}

namespace game {

inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr std::string_view kGameplayScene = "MainGameplay";

// Opens a map with the player and the sandbox added to it, and counts how often each map was started.
class MainMenu : public Component {
 public:
  void LoadMap(const std::string& name);
};

// Makes the button on its object lead back to the main menu.
class MenuButton : public Component {
 public:
  void Button_OnClick();

 protected:
  void WhenCreated() override;

 private:
  Ref<Button> button;
};

// Opens a web page for the button that it is wired to.
class LInkButton : public Component {
 public:
  void OpenLink(const std::string& url);
};

class EmptyClass {};

}  // namespace game
