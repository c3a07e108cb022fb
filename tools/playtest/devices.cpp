/*
 * Imitates a person's hands: each command reads its arguments, queues input events and runs frames
 * so that the game can react. Fingers are tracked by name in the Driver, which Tap, Hold and
 * Release share; mouse, keys, gamepad and tilt are pushed straight to the input queue.
 */
#include "engine/platform/devices.h"

#include "playtest/commands.h"

namespace playtest {
namespace {

// How long Tap, Click and a plain key press stay down.
constexpr int kPressFrames = 3;
// After a release, so that what it set off can be seen by the next line.
constexpr int kSettleFrames = 2;

std::string OnlyControl(Arguments& arguments) {
  std::string control = arguments.Word("CONTROL");
  arguments.End();
  return control;
}

// The mouse buttons go by names of their own, so `key MouseLeft down` works too.
InputEvent ButtonEvent(const std::string& name, bool down) {
  if (name == "MouseLeft") return MouseButtonEvent{MouseButton::Left, down};
  if (name == "MouseRight") return MouseButtonEvent{MouseButton::Right, down};
  if (const auto key = Devices::KeyNamed(name, down)) return *key;
  throw Failure(fmt::format("there is no key named \"{}\"", name));
}

// The event is queued before the frames run, so the first of them can already handle it.
void Send(Driver& driver, const InputEvent& event, int frames = 1) {
  input::Push(event);
  driver.RunFrames(frames);
}

void PressBriefly(Driver& driver, const std::string& button) {
  Send(driver, ButtonEvent(button, true), kPressFrames);
  Send(driver, ButtonEvent(button, false), kSettleFrames);
}

// True for the first word and false for the second.
bool Choice(Arguments& arguments, std::string_view yes, std::string_view no) {
  const std::string word = arguments.Word(fmt::format("{} or {}", yes, no));
  if (word != yes && word != no) throw Failure(fmt::format("expected {} or {}, not \"{}\"", yes, no, word));
  arguments.End();
  return word == yes;
}

}  // namespace

void Tap(Driver& driver, Arguments& arguments) {
  // Not the control's own name, so tapping a control that Hold has taken leaves the holding
  // finger's entry alone.
  const std::string finger = "the tapping finger";
  driver.LandFinger(finger, driver.Reach(OnlyControl(arguments)));
  driver.RunFrames(kPressFrames);
  driver.LiftFinger(finger);
  driver.RunFrames(kSettleFrames);
}

void Hold(Driver& driver, Arguments& arguments) {
  const std::string control = arguments.Word("CONTROL");
  // Optional: `hold NAME` just lands a finger, while `hold NAME DX DY` also drags it.
  const std::optional<Vec2> offset = arguments.HasMore() ? std::optional(arguments.Offset()) : std::nullopt;
  arguments.End();
  // A second hold drags the same finger on from where it is: with `10 0` twice it ends 20 pixels
  // from where it landed. Landing gets a frame of its own, so touch and drag arrive in separate
  // frames.
  if (!driver.IsHolding(control)) {
    driver.LandFinger(control, driver.Reach(control));
    driver.RunFrames();
  }
  if (!offset) return;
  driver.MoveFinger(control, *offset);
  driver.RunFrames();
}

void Release(Driver& driver, Arguments& arguments) {
  driver.LiftFinger(OnlyControl(arguments));
  driver.RunFrames();
}

// A tap with the mouse.
void Click(Driver& driver, Arguments& arguments) {
  // Kept in the driver, since later mouse events start from this position.
  driver.mousePosition = driver.Reach(OnlyControl(arguments));
  Send(driver, MouseMoveEvent{driver.mousePosition});
  PressBriefly(driver, "MouseLeft");
}

void PressKey(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word("NAME");
  // `key E` presses and releases; `key E down` leaves the key down until `key E up`.
  if (!arguments.HasMore()) return PressBriefly(driver, name);
  Send(driver, ButtonEvent(name, Choice(arguments, "down", "up")));
}

void MoveMouse(Driver& driver, Arguments& arguments) {
  const Vec2 delta = arguments.Offset();
  arguments.End();
  // A captured cursor stays where it is, and only the delta reports the motion.
  if (!input::IsCursorCaptured()) driver.mousePosition += delta;
  Send(driver, MouseMoveEvent{driver.mousePosition, delta});
}

void WorkPad(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word("NAME");
  const auto event = Devices::PadControlNamed(name, arguments.Number("VALUE"));
  arguments.End();
  if (!event) throw Failure(fmt::format("a gamepad has nothing named \"{}\"", name));
  Send(driver, *event);
}

void Tilt(Driver& driver, Arguments& arguments) {
  const Vec3 acceleration = arguments.Position();
  arguments.End();
  Send(driver, TiltEvent{acceleration});
}

void Focus(Driver& driver, Arguments& arguments) {
  const bool focused = Choice(arguments, "on", "off");
  // Only losing focus has an event; gaining it just sets the flag.
  if (!focused) input::Push(FocusLostEvent{});
  World::Current().SetFocused(focused);
  driver.RunFrames();
}

}  // namespace playtest
