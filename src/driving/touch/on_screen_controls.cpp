/*
 * Turns touches into simulated input, 1 while held and 0 once let go, and sends the release even
 * if a control is disabled while held.
 */
#include "driving/touch/on_screen_controls.h"

#include "driving/input/touches.h"
#include "player/controls/tank_controls.h"

namespace game {

void OnScreenControl::SendValueToControl(float value) const { input::Simulate(m_ControlPath, value); }

void OnScreenButtonCustom::WhenPressed(const Pointer& pointer) {
  Send(1);
  Pressed = true;
  if (TouchInProgress(pointer->id)) Touch = pointer->id;
}

void OnScreenButtonCustom::OnPointerUp() {
  Send(0);
  Touch.reset();
  Pressed = false;
}

void OnScreenButtonCustom::Disable() {
  if (Pressed) OnPointerUp();
}

void OnScreenButtonCustom::EachFrame() {
  // Lets go once the finger is gone, even if no release event came.
  if (!TouchInProgress(Touch)) Disable();
}

void OnScreenButtonCustom::Send(float value) const {
  SendValueToControl(value);
  // With a dir of -1, a press sends 1 to the bindings but -1 to the tank.
  if (const Ref<TanksControlls> tank = *TanksControlls::instance) tank->VerticalValue = value * dir;
}

void OnScreenTriggerEnterExit::Disable() {
  if (value != 0) SendValueToControl(value = 0);
}

}  // namespace game
