#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/key.h"

// What a window, or a script, reports about the devices. Positions are pixels with Y up.
namespace engine {

struct KeyEvent {
  Key key = Key::None;
  bool down = false;
};

struct MouseMoveEvent {
  Vec2 position{};
  Vec2 delta{};
};

struct MouseButtonEvent {
  MouseButton button = MouseButton::Left;
  bool down = false;
};

struct WheelEvent {
  Vec2 notches{};  // Y is positive away from the player
};

struct FingerEvent {
  enum class Kind { Down, Move, Up };

  Kind kind = Kind::Down;
  int64_t finger = 0;  // any number that stays the same while it is down
  Vec2 position{};
};

struct PadAddedEvent {
  int id = 0;
  std::string name{};
};

struct PadRemovedEvent {
  int id = 0;
};

// A pad that was never announced is added by its first event.
struct PadControlEvent {
  int id = 0;
  PadControl control = PadControl::South;
  float value = 0;  // sticks -1..1 with Y up and no dead zone; triggers 0..1; buttons 0 or 1
};

struct TiltEvent {
  Vec3 acceleration{};  // g
};

// Lets go of everything.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, FingerEvent, PadAddedEvent,
                                PadRemovedEvent, PadControlEvent, TiltEvent, FocusLostEvent>;

namespace input {

// Takes effect at the start of the next frame. A release that follows its press within one frame waits a frame more,
// so that everything that is pressed is seen held. On a phone, the mouse and its left button become a finger.
void Push(InputEvent event);

// Whether the window should hide the mouse and report only its movement: the cursor is locked, this is no phone, and
// no menu is open.
bool IsCursorCaptured();

}  // namespace input

}  // namespace engine
