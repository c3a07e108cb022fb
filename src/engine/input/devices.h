#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/input/control_path.h"
#include "engine/input/input_events.h"

namespace engine::input {

// The channels in this frame and in the one before.
struct Readings {
  Channels now{}, before{};

  bool IsHeld(const ControlPath& control) const { return control.IsHeld(now); }
  bool WentDown(const ControlPath& control) const { return control.IsHeld(now) && !control.IsHeld(before); }
  bool WentUp(const ControlPath& control) const { return !control.IsHeld(now) && control.IsHeld(before); }
};

// Turns queued events into the state of a frame. The rest of the engine reads it; the game uses input.h.
class Devices {
 public:
  Readings real;      // what hands did: the UI listens to this, so that a posing control cannot press itself
  Readings combined;  // with what on-screen controls pose as
  Channels simulated{};
  std::vector<Touch> touches;
  std::vector<Gamepad> gamepads;
  Vec3 tilt{};
  Cursor cursor;
  int openMenus = 0;
  bool accelerometerEnabled = false;
  bool lostFocus = false;  // in this frame: what was let go was not meant as a click

  Devices();
  static Devices& Current();

  void Queue(InputEvent event) { queue.push_back(std::move(event)); }
  Device Latest() const;
  bool HasReported(Device device) const { return reported >> static_cast<int>(device) & 1; }
  bool IsCursorCaptured() const;
  // `combined`, as if only these gamepads were plugged in.
  Channels HearingOnly(std::span<const int> gamepadIds) const;

 private:
  // Whatever can be pressed and released. It changes at most once in a frame.
  struct Source {
    Device device;
    int64_t id;
    int channel = channel::kNone;

    bool operator==(const Source&) const = default;
  };
  struct Pad {
    int id;
    Channels raw{};
  };

  void BeginFrame();
  void ForgetLastFrame();
  void TakeEvents();
  std::optional<Source> SourceOf(const InputEvent& event) const;
  void MixGamepads(Channels& channels, std::span<const int> onlyIds) const;
  void MixSimulated(Channels& channels) const;
  void Note(Device device);
  bool SetButton(int channel, bool down);
  Pad& PadWithId(int id, const std::string& name = "Gamepad");

  // Each says whether it pressed or released something.
  bool Apply(const KeyEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const WheelEvent& event);
  bool Apply(const FingerEvent& event);
  bool Apply(const PadAddedEvent& event);
  bool Apply(const PadRemovedEvent& event);
  bool Apply(const PadControlEvent& event);
  bool Apply(const TiltEvent& event);
  bool Apply(const FocusLostEvent& event);

  std::vector<InputEvent> queue;
  std::vector<int64_t> fingers;  // the window's name for each of `touches`
  std::vector<Pad> pads;         // the state of each of `gamepads`
  Device latest = Device::None;
  unsigned reported = 0;
};

}  // namespace engine::input
