#pragma once

#include <string>

#include "combat/combat.h"

namespace game {
class Joystick;
}

namespace game::Ulvard::Terrolan {

// Passes on where an on-screen stick is on every frame, and centres it when it is hidden.
class StickRelay : public Component {
 public:
  Ref<Joystick> stick;
  Signal<Vec2> Deflected;

 protected:
  void EachFrame() override;
  void WhenDisabled() override { Deflected.Raise({}); }
};

// A binding has only one key. This lets further keys and a gamepad's buttons stand in for it.
class ControlAliases : public Component {
 public:
  // Controls are named by their paths.
  struct Alias {
    std::string control;
    std::vector<std::string> standIns;
    bool held = false;
  };

  std::vector<Alias> aliases;
  // When the player picks a gamepad up, and when they go back to the keyboard or the mouse.
  Signal<bool> GamepadInUse;

 protected:
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  static void Hold(Alias& alias, bool held);

  bool usingGamepad = false;
};

}  // namespace game::Ulvard::Terrolan
