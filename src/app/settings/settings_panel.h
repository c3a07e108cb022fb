#pragma once

#include "app/game.h"
#include "engine/ui/controls.h"

namespace game {

// Shows the global settings in its controls, and changes them when the controls are worked.
class SettingsPanel : public Component {
 public:
  Ref<Slider> _lookSensitivity, _mainVolume;
  Ref<Switch> _vibration;

 protected:
  void WhenStarted() override;
};

}  // namespace game
