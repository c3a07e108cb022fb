/*
 * Copies the stick's axes into public fields on each frame, and turns a click into a wake-up
 * followed by a signal.
 */
#include "player/controls/tank_controls.h"

#include "player/controls/joystick.h"
#include "player/controls/sandbox_link.h"

namespace game {

void TanksControlls::EachFrame() {
  VerticalValue = joystick->Vertical();
  HorizontalValue = joystick->Horizontal();
}

void TankShootButton::OnClick() {
  sandbox_link::WakeActors();
  ButtonPressed.Raise();
}

}  // namespace game
