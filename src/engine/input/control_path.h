#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/input/input.h"

namespace engine::input {

// Every number that a device reports has a channel, so that one array holds a whole frame of input.
namespace channel {

inline constexpr int kNone = 0;  // always reads 0
inline constexpr int kFirstMouseButton = static_cast<int>(Key::NumpadEnter) + 1;
inline constexpr int kMouseDelta = kFirstMouseButton + 3;  // a vector takes two channels
inline constexpr int kMouseWheel = kMouseDelta + 2;
inline constexpr int kMousePosition = kMouseWheel + 2;
inline constexpr int kTouchDelta = kMousePosition + 2;
inline constexpr int kFirstPad = kTouchDelta + 2;
inline constexpr int kDpad = kFirstPad + static_cast<int>(PadControl::DpadRight) + 1;
inline constexpr int kCount = kDpad + 2;

constexpr int Of(Key key) { return static_cast<int>(key); }
constexpr int Of(MouseButton button) { return kFirstMouseButton + static_cast<int>(button); }
constexpr int Of(PadControl control) { return kFirstPad + static_cast<int>(control); }

}  // namespace channel

using Channels = std::array<float, channel::kCount>;

// An analogue control counts as held from here on.
inline constexpr float kPressPoint = 0.5f;

// What a path such as "<Gamepad>/leftStick/up" names.
struct ControlPath {
  Device device = Device::None;
  int channel = channel::kNone;
  bool isVector = false;
  float half = 0;      // 1 or -1 when it is only that direction of an axis
  std::string hint{};  // what a player would call it, as short as a key cap

  // The answer lasts as long as the program. An unknown path is an error once in a run, and reads 0.
  static const ControlPath& Find(std::string_view path);

  // A number is in x.
  Vec2 Vector(const Channels& channels) const;
  // A vector gives its length.
  float Value(const Channels& channels) const;
  bool IsHeld(const Channels& channels) const { return std::abs(Value(channels)) >= kPressPoint; }
};

// Of two readings, the one that is further from rest.
inline float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

}  // namespace engine::input
