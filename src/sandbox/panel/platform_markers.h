#pragma once

#include "app/game.h"
#include "engine/ui/graphic.h"

namespace game {

// Marks a label that has other wording on iOS. On the platforms that the game runs on, the label stays as it is.
class PlatformTextChanger : public Component {
 public:
  std::string _iosChangeToText;
  Ref<Text> _label;  // its own object's when empty

 protected:
  void WhenEnabled() override {
    if (!_label) _label = Get<Text>();
  }
};

// Marks an object that iOS does not show. On the platforms that the game runs on, it stays.
class HideObjectOnIOS : public Component {};

}  // namespace game
