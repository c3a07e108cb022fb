/*
 * Turns SDL events into the engine's input events and pushes them to the input module. Translate
 * picks the case, and the tables map SDL's codes for keys, buttons and axes to the engine's own; a
 * code in no table yields nothing. KeyNamed and PadControlNamed go through the same tables from
 * SDL's names, but return the event instead of pushing it. Positions are turned over on the way,
 * since SDL counts down from the top and the engine up from the bottom.
 */
#include "engine/platform/devices.h"

#include <SDL.h>

#include "engine/platform/application.h"

namespace engine {
namespace {

// Neighbouring scancodes that stand for neighbouring keys.
struct KeyRun {
  SDL_Scancode scancode;
  Key key;
  // Counts the first key too.
  int count = 1;
};

// A run relies on both enums keeping the same order. SDL puts 0 after 9, on the main row and on
// the keypad, so each zero has a row of its own. The back key of a phone acts as Escape.
constexpr KeyRun kKeys[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_KP_0, Key::Numpad0},
    {SDL_SCANCODE_KP_1, Key::Numpad1, 9},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus},
    {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
    {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
};

constexpr std::pair<SDL_GameControllerButton, PadControl> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadControl::South},
    {SDL_CONTROLLER_BUTTON_B, PadControl::East},
    {SDL_CONTROLLER_BUTTON_X, PadControl::West},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadControl::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadControl::RightStickPress},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Select},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::DpadRight},
};

constexpr std::pair<SDL_GameControllerAxis, PadControl> kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadControl::LeftStickX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadControl::LeftStickY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadControl::RightStickX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadControl::RightStickY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadControl::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadControl::RightTrigger},
};

constexpr std::pair<int, MouseButton> kMouseButtons[] = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                         {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                         {SDL_BUTTON_MIDDLE, MouseButton::Middle}};

std::optional<KeyEvent> KeyEventOf(SDL_Scancode scancode, bool down) {
  for (const KeyRun& run : kKeys) {
    // C lies 2 after A, within the run of 26, so it gives the key 2 after Key::A. A scancode
    // before the run gives a negative offset and is passed over.
    const int offset = scancode - run.scancode;
    if (offset >= 0 && offset < run.count) return KeyEvent{static_cast<Key>(static_cast<int>(run.key) + offset), down};
  }
  return std::nullopt;
}

// Finds the control for a code and brings its value into -1 to 1. Stick Y changes sign, as SDL's
// positive is down: a stick fully up reads -32768 / 32767, just past -1, which turns positive and
// is clamped to 1.
template <class Table>
std::optional<PadControlEvent> PadEventOf(const Table& table, int pad, int code, float value) {
  for (const auto& [known, control] : table) {
    if (known != code) continue;
    const bool pointsDown = control == PadControl::LeftStickY || control == PadControl::RightStickY;
    return PadControlEvent{pad, control, Clamp(pointsDown ? -value : value, -1.f, 1.f)};
  }
  return std::nullopt;
}

template <class Event>
void PushIfAny(const std::optional<Event>& event) {
  if (event) input::Push(*event);
}

// Buttons outside the table, such as the side buttons, push nothing.
void PushMouseButton(const SDL_MouseButtonEvent& event) {
  for (const auto& [known, button] : kMouseButtons) {
    if (known == event.button) input::Push(MouseButtonEvent{button, event.state == SDL_PRESSED});
  }
}

void PushFinger(const SDL_TouchFingerEvent& event, FingerEvent::Kind kind) {
  // Other touch devices, such as trackpads, do not report places on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives fractions of the window from its top left: (0.25, 0.25) on a 1280 by 720 screen
  // becomes (320, 540).
  input::Push(FingerEvent{kind, event.fingerId, Vec2(event.x, 1 - event.y) * screen::Size()});
}

void OpenPad(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const char* name = SDL_GameControllerName(pad);
  // The device index serves only to open the pad. Later events carry the instance id, so that is
  // the id announced here. SDL may know no name, hence the fallback.
  input::Push(PadAddedEvent{SDL_JoystickGetDeviceInstanceID(deviceIndex), name ? name : "Gamepad"});
}

void ClosePad(int id) {
  SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  input::Push(PadRemovedEvent{id});
}

}  // namespace

// SDL closes whatever is still open when it quits. Without either subsystem the game plays on.
Devices::Devices(SDL_Window& window) : window(window) {
  // SDL then reports the pads already connected as added, so they reach OpenPad through Translate
  // like those plugged in later.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
    // The first accelerometer that opens ends the search; one that fails to open lets the next be
    // tried.
    if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) break;
  }
}

void Devices::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its down event in SDL; only the first is passed on.
      if (!event.key.repeat) PushIfAny(KeyEventOf(event.key.keysym.scancode, event.type == SDL_KEYDOWN));
      return;
    case SDL_MOUSEMOTION:
      // The position is scaled to the screen, while the movement keeps SDL's units and only has
      // its Y turned over.
      return input::Push(
          MouseMoveEvent{ToScreen(event.motion.x, event.motion.y), Vec2(event.motion.xrel, -event.motion.yrel)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return PushMouseButton(event.button);
    case SDL_MOUSEWHEEL:
      return input::Push(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return PushFinger(event.tfinger, FingerEvent::Kind::Down);
    case SDL_FINGERMOTION:
      return PushFinger(event.tfinger, FingerEvent::Kind::Move);
    case SDL_FINGERUP:
      return PushFinger(event.tfinger, FingerEvent::Kind::Up);
    case SDL_CONTROLLERDEVICEADDED:
      return OpenPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      return ClosePad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // The state is 1 for pressed and 0 for released, and serves as the value as it is.
      return PushIfAny(PadEventOf(kPadButtons, event.cbutton.which, event.cbutton.button, event.cbutton.state));
    case SDL_CONTROLLERAXISMOTION:
      return PushIfAny(
          PadEventOf(kPadAxes, event.caxis.which, event.caxis.axis, float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX));
    // A device lying face up reads about (0, 0, 9.8), which becomes a tilt of about (0, 0, -1).
    case SDL_SENSORUPDATE:
      // The sensor feels the push that holds the device up; tilt is the pull the other way.
      return input::Push(
          TiltEvent{Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) / -SDL_STANDARD_GRAVITY});
  }
}

// A dense display has more pixels than the window has points.
Vec2 Devices::ToScreen(int x, int y) const {
  // These start at 1 so that the division below holds even if SDL fills in nothing.
  int width = 1, height = 1;
  SDL_GetWindowSize(&window, &width, &height);
  // In a window of 640 by 360 points with a screen of 1280 by 720 pixels, the point (160, 90) is
  // (0.25, 0.75) of the window from the bottom left, and so (320, 540).
  return Vec2(x, height - y) / Vec2(width, height) * screen::Size();
}

std::optional<KeyEvent> Devices::KeyNamed(const std::string& name, bool down) {
  // SDL turns an unknown name into scancode 0, which lies in no run.
  return KeyEventOf(SDL_GetScancodeFromName(name.c_str()), down);
}

std::optional<PadControlEvent> Devices::PadControlNamed(const std::string& name, float value) {
  // An axis is tried first, then a button; SDL answers -1 for a name it does not know, which no
  // table holds. The event is always for pad 0, and "lefty" at 1 comes out as -1.
  const auto axis = PadEventOf(kPadAxes, 0, SDL_GameControllerGetAxisFromString(name.c_str()), value);
  return axis ? axis : PadEventOf(kPadButtons, 0, SDL_GameControllerGetButtonFromString(name.c_str()), value);
}

}  // namespace engine
