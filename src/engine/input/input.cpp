/*
 * Offers the frame's input to the game as free functions over Devices::Current(). Keys, mouse and
 * paths are read from the combined channels, so simulated controls count like real ones. Push and
 * Simulate only store what they are given, and the readings change when the next frame begins.
 */
#include "engine/input/input.h"

#include "engine/input/devices.h"
#include "engine/platform/application.h"

namespace engine::input {
namespace {

const Readings& Frame() { return Devices::Current().combined; }
// One threshold serves buttons and analogue controls alike; IsDown and WasDown must share it for
// WentDown and WentUp to agree.
bool IsDown(int channel) { return Frame().now[channel] >= kPressPoint; }
bool WasDown(int channel) { return Frame().before[channel] >= kPressPoint; }
Vec2 VectorAt(int channel) { return {Frame().now[channel], Frame().now[channel + 1]}; }

}  // namespace

void Push(InputEvent event) { Devices::Current().Queue(std::move(event)); }

bool IsHeld(Key key) { return IsDown(channel::Of(key)); }
bool WentDown(Key key) { return IsHeld(key) && !WasDown(channel::Of(key)); }
bool WentUp(Key key) { return !IsHeld(key) && WasDown(channel::Of(key)); }
bool IsHeld(MouseButton button) { return IsDown(channel::Of(button)); }
bool WentDown(MouseButton button) { return IsHeld(button) && !WasDown(channel::Of(button)); }
bool WentUp(MouseButton button) { return !IsHeld(button) && WasDown(channel::Of(button)); }
Vec2 MousePosition() { return VectorAt(channel::kMousePosition); }
Vec2 MouseDelta() { return VectorAt(channel::kMouseDelta); }
Vec2 MouseWheel() { return VectorAt(channel::kMouseWheel); }

// A view of the live list, which the start of a frame changes, so it must not be kept across
// frames.
std::span<const Touch> Touches() { return Devices::Current().touches; }
std::span<const Gamepad> Gamepads() { return Devices::Current().gamepads; }

bool Has(Device device) {
  switch (device) {
    case Device::Keyboard:
    case Device::Mouse:
      // On a phone, a keyboard counts after its first key press. Mouse events become fingers there
      // and are not noted as a mouse.
      return !application::IsMobile() || Devices::Current().HasReported(device);
    case Device::Touchscreen:
    case Device::Accelerometer:
      return application::IsMobile() || Devices::Current().HasReported(device);
    case Device::Gamepad:
      return !Gamepads().empty();
    case Device::None:
      break;
  }
  return false;
}

Device LatestDevice() { return Devices::Current().Latest(); }
// Tilt events are stored even while this is off, so switching it on shows the last reported value
// at once.
Vec3 Tilt() { return Devices::Current().accelerometerEnabled ? Devices::Current().tilt : kZero; }
void SetAccelerometerEnabled(bool enabled) { Devices::Current().accelerometerEnabled = enabled; }

float Read(std::string_view path) { return ControlPath::Find(path).Value(Frame().now); }
Vec2 ReadVector(std::string_view path) { return ControlPath::Find(path).Vector(Frame().now); }
bool IsHeld(std::string_view path) { return Frame().IsHeld(ControlPath::Find(path)); }
bool WentDown(std::string_view path) { return Frame().WentDown(ControlPath::Find(path)); }
bool WentUp(std::string_view path) { return Frame().WentUp(ControlPath::Find(path)); }

void Simulate(std::string_view path, float value) {
  const ControlPath& control = ControlPath::Find(path);
  float& posed = Devices::Current().simulated[control.channel];
  // A half of 0 means the whole control; otherwise its sign picks a direction. If right has posed
  // 1, setting left (half -1) to 0 changes nothing, as 1 * -1 is not above 0, while setting right
  // to 0 clears it.
  if (control.half == 0) {
    posed = value;
  } else if (value != 0 || posed * control.half > 0) {  // letting go of one direction leaves the other alone
    posed = value * control.half;
  }
}

Cursor CursorState() { return Devices::Current().cursor; }
void SetCursor(Cursor cursor) { Devices::Current().cursor = cursor; }
bool IsCursorCaptured() { return Devices::Current().IsCursorCaptured(); }

}  // namespace engine::input
