#pragma once

#include "app/game.h"

namespace engine {
class Text;
}

namespace game {

// Shows what the older rig's gun has in its magazine and in reserve.
class AmmoCounter : public Component {
 public:
  Ref<Text> countTmp;

  void UpdateUI();

 protected:
  void WhenEnabled() override;
  void WhenStarted() override { UpdateUI(); }
  void WhenDisabled() override;
};

}  // namespace game
