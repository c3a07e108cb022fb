/*
 * Feeds keys, mouse and gamepad into the on-screen stick and look area every frame. An open focus
 * scope centres the stick, pauses looking and disables the actions. The look drivers share one
 * count, which decides whether the cursor is captured.
 */
#include "player/controls/device_drivers.h"

#include "engine/input/input_events.h"
#include "engine/ui/controls.h"
#include "player/controls/joystick.h"
#include "player/controls/look_joystick.h"

namespace game {

namespace {

// One mode's driver may start before another's has stopped.
RunLocal<int> runningLookDrivers;

float KeyAxis(Key negative, Key positive) {
  // Opposite keys held together cancel out to 0.
  return static_cast<float>(input::IsHeld(positive) - input::IsHeld(negative));
}

void CountLookDriver(int change) {
  *runningLookDrivers += change;
  // If a new driver starts first, the count goes 1, 2, 1 and the cursor stays locked throughout.
  const bool looking = *runningLookDrivers > 0;
  input::SetCursor({.locked = looking, .visible = !looking});
}

}  // namespace

void StickDriver::WhenCreated() { joystick = Get<Joystick>(); }

void StickDriver::EachFrame() {
  const Vec2 keys{KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W)};
  // A zero is sent rather than nothing, or the last deflection would persist under the menu.
  // Deflect shortens sums longer than 1, such as W with D.
  joystick->Deflect(FocusScope::IsAnyOpen() ? Vec2{} : keys + input::ReadVector("<Gamepad>/leftStick"));
}

void LookDriver::WhenCreated() { lookArea = Get<LookJoystick>(); }

void LookDriver::WhenEnabled() { CountLookDriver(1); }

void LookDriver::WhenDisabled() { CountLookDriver(-1); }

void LookDriver::EachFrame() {
  if (FocusScope::IsAnyOpen()) return;
  if (input::IsCursorCaptured()) {
    // In a frame of 0.02 seconds a pixel counts 50 times, and the reader's multiplication by 0.02
    // brings it back to one.
    const float share = mouseGivesSpeed ? Ratio(1, clocks::Delta()) : 1;
    lookArea->Nudge(input::MouseDelta() * mouseScale * share);
  }
  // A squared response leaves most of the stick's travel for fine aim.
  const Vec2 stick = input::ReadVector("<Gamepad>/rightStick");
  // At half tilt this gives 0.5 * 0.5, a quarter of the full speed.
  lookArea->Nudge(stick * Length(stick) * stickSpeed * clocks::RealDelta());
}

void ActionDriver::EachFrame() {
  const bool live = !FocusScope::IsAnyOpen();
  if (live == actions.IsEnabled()) return;
  if (live) {
    actions.Enable();
  } else {
    actions.Disable();
  }
}

}  // namespace game
