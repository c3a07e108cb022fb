/*
 * Passes input to the character by two routes: look deltas and fire states arrive as signals when
 * they are raised, while the stick is polled on every frame, so a zero direction is sent too.
 */
#include "player/controls/player_mobile_input.h"

#include "player/character/character.h"
#include "player/controls/joystick.h"
#include "player/controls/look_joystick.h"
#include "player/controls/shoot_button.h"

namespace game {

void PlayerMobileInput::WhenCreated() {
  joystick = Find<Joystick>();
  _character = Character::Instance();
  LookJoystick::OnMove->Listen(*this, [this](Vec2 delta) { _character->OnLook(delta); });
  ShootButton::OnAction->Listen(*this, [this](FireButtonPressedState state) { _character->OnTryFire(state); });
}

void PlayerMobileInput::EachFrame() { _character->OnMove(joystick->Direction()); }

}  // namespace game
