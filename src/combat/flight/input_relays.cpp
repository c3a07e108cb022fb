/*
 * Sends the stick's direction on every frame, but simulates a control or reports a change of
 * device only when the state differs from the last frame's.
 */
#include "combat/flight/input_relays.h"

#include "engine/input/input.h"
#include "player/controls/joystick.h"

namespace game::Ulvard::Terrolan {

void StickRelay::EachFrame() { Deflected.Raise(stick->Direction()); }

void ControlAliases::EachFrame() {
  for (Alias& alias : aliases) {
    Hold(alias, std::ranges::any_of(alias.standIns, [](const std::string& path) { return input::IsHeld(path); }));
  }
  const bool onGamepad = input::LatestDevice() == Device::Gamepad;
  if (onGamepad != std::exchange(usingGamepad, onGamepad)) GamepadInUse.Raise(onGamepad);
}

void ControlAliases::WhenDisabled() {
  for (Alias& alias : aliases) Hold(alias, false);
}

void ControlAliases::Hold(Alias& alias, bool held) {
  if (held != std::exchange(alias.held, held)) input::Simulate(alias.control, held ? 1 : 0);
}

}  // namespace game::Ulvard::Terrolan
