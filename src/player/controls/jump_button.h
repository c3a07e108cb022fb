#pragma once

#include "app/game.h"
#include "engine/ui/pointer.h"

namespace engine {
class SoundSource;
}

namespace game {

class LookJoystick;
class WeaponGravyGun;

// Works the jetpack while there is fuel, and jumps once there is none. It sits inside the look area, so the finger
// on it can turn the view.
class JumpButton : public Component, public PressHandler {
 public:
  Ref<SoundSource> jetpackSound;  // a loop that is faded in and out
  Ref<WeaponGravyGun> gravyGun;   // while it holds something, the look drag stays with its finger

  // Ahead of the movement that it boosts.
  JumpButton() { callOrder = -10; }

  void WhenPressed(const Pointer& pointer) override;
  void WhenReleased(const Pointer& pointer) override;

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  Ref<LookJoystick> _lookJoystick;
  bool _pressed = false;
};

}  // namespace game
