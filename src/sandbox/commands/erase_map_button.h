#pragma once

#include "app/game.h"

namespace game {

// Clears the map of everything that the spawner placed. The first time ever is free; after that it asks for a
// rewarded ad.
class EraseMapButton : public Component {
 public:
  Ref<SceneObject> adIco;  // shown once the free erase is used

  Signal<> Erased;

  void Click();
  void Erase();

 protected:
  void WhenStarted() override;
};

}  // namespace game
