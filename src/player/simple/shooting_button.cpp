/*
 * Records presses and releases, passes both on to listeners, and calls Shoot on each frame while
 * held.
 */
#include "player/simple/shooting_button.h"

#include "player/simple/character_base.h"

namespace game {

void ShootingButton::SetHeld(bool held, const Pointer& pointer) {
  isButtonHeld = held;
  OnShotDown->Raise(held, pointer);
}

void ShootingButton::EachFrame() {
  if (isButtonHeld) CharacterBase::Instance()->Shoot();
}

}  // namespace game
