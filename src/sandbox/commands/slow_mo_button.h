#pragma once

#include "app/game.h"

namespace engine {
class Image;
}

namespace game {

// Slows the world to a tenth for half a minute, behind a rewarded ad. The player keeps to real time.
class SlowMoButton : public Component {
 public:
  Ref<Image> timer;  // its fill is the time that is left
  Signal<> Slowed;

  // Does nothing unless time runs at its normal speed.
  void Click();
  void SlowMo();

 protected:
  void WhenDestroyed() override;
};

}  // namespace game
