/*
 * Turns one press into either jetpack thrust or a jump, depending on the fuel left, while lending
 * the same finger to the look area. A press sets `_pressed`, the step on each frame reads it to
 * boost and to fade the sound, and a release or disabling clears it.
 */
#include "player/controls/jump_button.h"

#include "engine/audio/sound_source.h"
#include "player/character/character.h"
#include "player/controls/look_joystick.h"
#include "player/controls/sandbox_link.h"
#include "player/movement/jetpack.h"

namespace game {

namespace {

constexpr float kSoundFadeRate = 5;  // per second

}  // namespace

void JumpButton::WhenCreated() { _lookJoystick = GetInParents<LookJoystick>(); }

void JumpButton::WhenPressed(const Pointer& pointer) {
  if (!sandbox_link::IsHolding(gravyGun)) _lookJoystick->BeginDrag(pointer);
  _pressed = true;
  if (JeckPackBahavior::Instance()->Fuel() <= 0) Character::Instance()->OnTryJump();
}

void JumpButton::WhenReleased(const Pointer&) {
  // The exchange lets only the first release after a press end the look drag, so disabling an idle
  // button leaves another finger's drag alone.
  if (std::exchange(_pressed, false) && !sandbox_link::IsHolding(gravyGun)) _lookJoystick->EndDrag();
}

void JumpButton::EachFrame() {
  JeckPackBahavior& jetpack = *JeckPackBahavior::Instance();
  const bool boosting = _pressed && jetpack.Fuel() > 0;
  // The bool is the target volume, 1 or 0, so a full fade takes 0.2 seconds.
  jetpackSound->volume = MoveTowards(jetpackSound->volume, boosting, kSoundFadeRate * clocks::Delta());
  if (!boosting) return;
  Character::Instance()->OnTryJeckPack(JeckPackBahavior::boostForce);
  jetpack.UpdateBoost();
}

void JumpButton::WhenDisabled() {
  WhenReleased(nullptr);
  jetpackSound->volume = 0;
}

}  // namespace game
