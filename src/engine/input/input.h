#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

enum class Device { None, Keyboard, Mouse, Gamepad, Touchscreen, Accelerometer };

// Positions are pixels with Y up.
struct Touch {
  enum class Phase { Began, Held, Ended };

  int id = 0;  // also the id of its UI pointer
  Phase phase = Phase::Began;
  Vec2 position;
  Vec2 delta;
};

struct Gamepad {
  int id = 0;
  std::string name;
};

// A named axis from -1 to 1, worked by keys (which ramp) or by an analogue control.
struct AxisDefinition {
  std::string name;
  std::vector<Key> negative{}, positive{};
  std::vector<std::string> controls{};  // paths, such as "<Gamepad>/leftStick/x" or "<Mouse>/delta/x"
  float controlScale = 1;               // a mouse's movement is not clamped
  float ramp = 3;                       // per second of real time
};

// This frame's state of the devices.
namespace input {

bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
bool IsHeld(MouseButton button);
bool WentDown(MouseButton button);
bool WentUp(MouseButton button);
Vec2 MousePosition();
Vec2 MouseDelta();
Vec2 MouseWheel();

// Oldest first; one that ended stays for that frame.
std::span<const Touch> Touches();
std::span<const Gamepad> Gamepads();
// On a phone there is a touchscreen and no mouse.
bool Has(Device device);
// The one that the player used last, for showing the right hints.
Device LatestDevice();
// In g. Zero while the accelerometer is off.
Vec3 Tilt();
void SetAccelerometerEnabled(bool enabled);

// Controls by path: "<Keyboard>/leftShift", "<Mouse>/leftButton", "<Gamepad>/rightTrigger", "<Gamepad>/leftStick".
// Paths are parsed once and remembered. An unknown path reads 0 after one logged error.
float Read(std::string_view path);
Vec2 ReadVector(std::string_view path);
bool IsHeld(std::string_view path);
bool WentDown(std::string_view path);
bool WentUp(std::string_view path);
// Lets an on-screen control pose as a device's control from the next frame on, until it is set back to 0.
void Simulate(std::string_view path, float value);

// Replaces any of that name. "Horizontal", "Vertical", "Mouse X", "Mouse Y" and "Mouse ScrollWheel" are there already.
void DefineAxis(AxisDefinition axis);
float GetAxis(std::string_view name);
// Without the ramp.
float GetRawAxis(std::string_view name);
// Values that on-screen controls share with scripts by name; 0 until set.
float GetVirtualAxis(std::string_view name);
void SetVirtualAxis(std::string_view name, float value);

struct Cursor {
  bool locked = false;  // captured for looking; it then points at no UI
  bool visible = true;
};
Cursor CursorState();
void SetCursor(Cursor cursor);

}  // namespace input

}  // namespace engine
