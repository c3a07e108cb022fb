/*
 * Turns queued input events into arrays of channel values, one set per frame. At Stage::Input,
 * BeginFrame moves the current values to the previous ones, applies the waiting events and then
 * mixes in gamepads and simulated controls. TakeEvents hands each event to an Apply overload,
 * whose result says whether something was pressed or released and so whether later events of that
 * source must wait. Two pairs of lists run in step and must grow and shrink together: touches with
 * fingers, and gamepads with pads.
 */
#include "engine/input/devices.h"

#include <limits>

#include "engine/core/lists.h"
#include "engine/core/run_local.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"

namespace engine::input {
namespace {

// Stick lengths are rescaled between these two: a push of 0.55 becomes (0.55 - 0.15) / (0.95 -
// 0.15) = 0.5.
constexpr float kStickDeadZone = 0.15f;
constexpr float kStickFullTilt = 0.95f;
// The finger number that the mouse uses on a phone, at the far end of the range to stay apart from
// the window's own numbers.
constexpr int64_t kMouseAsFinger = std::numeric_limits<int64_t>::min();

RunLocal<Devices> devices;

Vec2 VectorAt(const Channels& channels, int x) { return {channels[x], channels[x + 1]}; }

void SetVector(Channels& channels, int x, Vec2 value) {
  channels[x] = value.x;
  channels[x + 1] = value.y;
}

// Works on a copy, so a pad's raw values stay as its events left them.
Channels Conditioned(Channels pad) {
  for (const int stick : {channel::Of(PadControl::LeftStickX), channel::Of(PadControl::RightStickX)}) {
    const Vec2 raw = VectorAt(pad, stick);
    // Scaling the length and keeping the direction makes the dead zone round, so a diagonal push
    // is not bent towards an axis.
    SetVector(pad, stick, Normalized(raw) * InverseLerp(kStickDeadZone, kStickFullTilt, Length(raw)));
  }
  // Opposite buttons cancel out: right 1 and left 1 give an x of 0.
  SetVector(pad, channel::kDpad,
            {pad[channel::Of(PadControl::DpadRight)] - pad[channel::Of(PadControl::DpadLeft)],
             pad[channel::Of(PadControl::DpadUp)] - pad[channel::Of(PadControl::DpadDown)]});
  return pad;
}

}  // namespace

Devices::Devices() {
  World::Current().At(Stage::Input, [this] { BeginFrame(); });
}

Devices& Devices::Current() { return *devices; }

Device Devices::Latest() const {
  if (latest != Device::None) return latest;
  return application::IsMobile() ? Device::Touchscreen : Device::Mouse;
}

bool Devices::IsCursorCaptured() const { return cursor.locked && openMenus == 0 && !application::IsMobile(); }

// real.now already holds every pad, but MixGamepads clears the pad channels before it adds the
// chosen ones. Simulated controls are heard whichever pads are chosen.
Channels Devices::HearingOnly(std::span<const int> gamepadIds) const {
  Channels channels = real.now;
  MixGamepads(channels, gamepadIds);
  MixSimulated(channels);
  return channels;
}

void Devices::BeginFrame() {
  ForgetLastFrame();
  TakeEvents();
  // Only the oldest finger drives this channel. It is set after the events, once the finger's
  // movement for the frame is complete.
  if (!touches.empty()) SetVector(real.now, channel::kTouchDelta, touches.front().delta);
  MixGamepads(real.now, {});
  // Copied only after the pads are mixed in, so that combined differs from real by the simulated
  // controls alone.
  combined.now = real.now;
  MixSimulated(combined.now);
}

void Devices::ForgetLastFrame() {
  real.before = real.now;
  combined.before = combined.now;
  lostFocus = false;
  // Movements add up within a frame, so they must start from zero; positions and buttons carry
  // over.
  for (const int movement : {channel::kMouseDelta, channel::kMouseWheel, channel::kTouchDelta}) {
    SetVector(real.now, movement, {});
  }
  // Goes backwards so that erasing does not shift entries still to be visited. A touch that ended
  // was readable for one whole frame before it goes.
  for (int i = Count(touches) - 1; i >= 0; --i) {
    if (touches[i].phase == Touch::Phase::Ended) {
      touches.erase(touches.begin() + i);
      fingers.erase(fingers.begin() + i);
    } else {
      touches[i].phase = Touch::Phase::Held;
      touches[i].delta = {};
    }
  }
}

// Once something has been pressed or released, its later events wait for the next frame: no tap is too short to be
// seen, and a press is seen where it landed.
void Devices::TakeEvents() {
  std::vector<Source> changed;
  // The queue is emptied first, so events put back below wait for the next frame instead of being
  // met again in this loop.
  for (InputEvent& event : std::exchange(queue, {})) {
    const std::optional<Source> source = SourceOf(event);
    // A source stays in changed for the rest of the pass, which keeps its events in order: down,
    // up, down of one key within a frame takes three frames to play out.
    if (source && Contains(changed, *source)) {
      queue.push_back(std::move(event));
    } else if (std::visit([this](const auto& known) { return Apply(known); }, event) && source) {
      changed.push_back(*source);
    }
  }
}

std::optional<Devices::Source> Devices::SourceOf(const InputEvent& event) const {
  if (const auto* key = std::get_if<KeyEvent>(&event)) return Source{Device::Keyboard, channel::Of(key->key)};
  if (const auto* finger = std::get_if<FingerEvent>(&event)) return Source{Device::Touchscreen, finger->finger};
  if (const auto* pad = std::get_if<PadControlEvent>(&event)) {
    return Source{Device::Gamepad, pad->id, channel::Of(pad->control)};
  }
  if (const auto* click = std::get_if<MouseButtonEvent>(&event)) {
    return Source{Device::Mouse, static_cast<int>(click->button)};
  }
  // Looking around never waits for a click.
  if (std::holds_alternative<MouseMoveEvent>(event) && !IsCursorCaptured()) {
    // A move shares its source with the left button, so a move that follows a press waits and the
    // position stays where the press happened.
    return Source{Device::Mouse, static_cast<int>(MouseButton::Left)};
  }
  return std::nullopt;
}

void Devices::MixGamepads(Channels& channels, std::span<const int> onlyIds) const {
  // Relies on the pad channels being the last ones. Clearing them lets this run on channels that
  // were mixed before.
  std::fill(channels.begin() + channel::kFirstPad, channels.end(), 0.f);
  for (const Pad& pad : pads) {
    if (!onlyIds.empty() && !Contains(onlyIds, pad.id)) continue;
    const Channels conditioned = Conditioned(pad.raw);
    for (int i = channel::kFirstPad; i < channel::kCount; ++i) channels[i] = Stronger(channels[i], conditioned[i]);
  }
}

void Devices::MixSimulated(Channels& channels) const {
  // Starts after kNone, so a value simulated on that channel reaches no reading.
  for (int i = channel::kNone + 1; i < channel::kCount; ++i) channels[i] = Stronger(channels[i], simulated[i]);
}

void Devices::Note(Device device) {
  latest = device;
  reported |= 1u << static_cast<int>(device);
}

bool Devices::SetButton(int channel, bool down) {
  const float value = down ? 1 : 0;
  // True only on a change: a repeated down for a held key does not make its later release wait.
  return std::exchange(real.now[channel], value) != value;
}

// Adds an unknown pad to both lists. The reference lasts only until pads next grows or shrinks.
Devices::Pad& Devices::PadWithId(int id, const std::string& name) {
  const auto found = std::ranges::find(pads, id, &Pad::id);
  if (found != pads.end()) return *found;
  gamepads.push_back({id, name});
  return pads.emplace_back(Pad{id});
}

bool Devices::Apply(const KeyEvent& event) {
  if (event.key == Key::None) return false;
  // Only a press counts as use; a release leaves the latest device alone.
  if (event.down) Note(Device::Keyboard);
  return SetButton(channel::Of(event.key), event.down);
}

bool Devices::Apply(const MouseMoveEvent& event) {
  // Stored on a phone too, because a button event carries no position and the finger is put down
  // at this one.
  SetVector(real.now, channel::kMousePosition, event.position);
  if (application::IsMobile()) return Apply(FingerEvent{FingerEvent::Kind::Move, kMouseAsFinger, event.position});
  Note(Device::Mouse);
  SetVector(real.now, channel::kMouseDelta, VectorAt(real.now, channel::kMouseDelta) + event.delta);
  return false;
}

bool Devices::Apply(const MouseButtonEvent& event) {
  if (application::IsMobile()) {
    const auto kind = event.down ? FingerEvent::Kind::Down : FingerEvent::Kind::Up;
    return event.button == MouseButton::Left &&
           Apply(FingerEvent{kind, kMouseAsFinger, VectorAt(real.now, channel::kMousePosition)});
  }
  if (event.down) Note(Device::Mouse);
  return SetButton(channel::Of(event.button), event.down);
}

bool Devices::Apply(const WheelEvent& event) {
  SetVector(real.now, channel::kMouseWheel, VectorAt(real.now, channel::kMouseWheel) + event.notches);
  return false;
}

bool Devices::Apply(const FingerEvent& event) {
  const int index = IndexOf(fingers, event.finger);
  if (index < 0) {
    // A move or release of a finger that is not down is ignored, which also drops mouse hovering
    // on a phone.
    if (event.kind != FingerEvent::Kind::Down) return false;
    // Takes the lowest free id: with 0 and 2 in use, the new touch gets 1. A touch that has just
    // ended still occupies its id.
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::id) != touches.end()) ++id;
    touches.push_back({id, Touch::Phase::Began, event.position, {}});
    fingers.push_back(event.finger);
    Note(Device::Touchscreen);
    return true;
  }
  Touch& touch = touches[index];
  // Must come before the position is overwritten. It adds up, so several moves in a frame count in
  // full, as does the last step of a release.
  touch.delta += event.position - touch.position;
  touch.position = event.position;
  if (event.kind != FingerEvent::Kind::Up) return false;
  touch.phase = Touch::Phase::Ended;
  return true;
}

bool Devices::Apply(const PadAddedEvent& event) {
  PadWithId(event.id, event.name);
  return false;
}

bool Devices::Apply(const PadRemovedEvent& event) {
  std::erase_if(pads, [&](const Pad& pad) { return pad.id == event.id; });
  std::erase_if(gamepads, [&](const Gamepad& pad) { return pad.id == event.id; });
  // A waiting control event would otherwise add the removed pad again through PadWithId.
  std::erase_if(queue, [&](const InputEvent& waiting) {
    const auto* control = std::get_if<PadControlEvent>(&waiting);
    return control && control->id == event.id;
  });
  if (pads.empty() && latest == Device::Gamepad) latest = Device::None;
  return false;
}

bool Devices::Apply(const PadControlEvent& event) {
  const float value = IsFinite(event.value) ? Clamp(event.value, -1.f, 1.f) : 0;
  const float before = std::exchange(PadWithId(event.id).raw[channel::Of(event.control)], value);
  // Small readings, such as a stick slightly off centre, do not make the gamepad the latest
  // device.
  if (std::abs(value) >= kPressPoint) Note(Device::Gamepad);
  // Relies on the stick axes coming before LeftTrigger in the enum. Sticks never make later events
  // wait; triggers and buttons do when they cross the press point.
  const bool isStick = event.control < PadControl::LeftTrigger;
  return !isStick && (value >= kPressPoint) != (before >= kPressPoint);
}

bool Devices::Apply(const TiltEvent& event) {
  tilt = event.acceleration;
  // Sets the bit without Note, so that tilting never becomes the latest device.
  reported |= 1u << static_cast<int>(Device::Accelerometer);
  return false;
}

bool Devices::Apply(const FocusLostEvent&) {
  queue.clear();
  std::fill(real.now.begin(), real.now.begin() + channel::kMouseDelta, 0.f);
  for (Touch& touch : touches) touch.phase = Touch::Phase::Ended;
  // Pads are released through raw, since MixGamepads rebuilds their channels from it later in this
  // frame.
  for (Pad& pad : pads) pad.raw = {};
  lostFocus = true;
  return false;
}

}  // namespace engine::input
