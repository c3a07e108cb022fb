#pragma once

#include "app/game.h"
#include "engine/ui/pointer.h"

namespace game {

// Fires the CharacterBase's gun for as long as it is held.
class ShootingButton : public Component, public PressHandler {
 public:
  // True on a press, false on a release.
  static inline RunLocal<Signal<bool, const Pointer&>> OnShotDown;

  void WhenPressed(const Pointer& pointer) override { SetHeld(true, pointer); }
  void WhenReleased(const Pointer& pointer) override { SetHeld(false, pointer); }

 protected:
  void EachFrame() override;

 private:
  void SetHeld(bool held, const Pointer& pointer);

  bool isButtonHeld = false;
};

}  // namespace game
