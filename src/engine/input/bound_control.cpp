/*
 * Turns one binding from an action's description into something that can be read. The constructor
 * finds the control and parses processors and interactions out of their text; a composite has no
 * control and gets its directions afterwards through AddPart. Read then takes the control's
 * vector, or merges those of the parts, and applies the dead zone before the scale, whatever order
 * the text had them in.
 */
#include "engine/input/bound_control.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace engine::input {
namespace {

constexpr float kDefaultHoldTime = 0.4f;
constexpr float kDefaultDeadZoneMin = 0.125f;
constexpr float kDefaultDeadZoneMax = 0.925f;

// Takes the first of a list such as "Hold(duration=1),Other" off its front.
std::string_view TakeCall(std::string_view& list) {
  size_t end = list.find_first_of("(,;");
  // Commas between the brackets belong to the call, so the search for its end goes on from the
  // closing bracket: "ScaleVector2(x=2,y=3)" stays whole.
  if (end != list.npos && list[end] == '(') end = list.find_first_of(",;", list.find(')'));
  const std::string_view call = list.substr(0, end);
  list.remove_prefix(end == list.npos ? list.size() : end + 1);
  return call;
}

// The number after "name=" in a call.
float Argument(std::string_view call, const std::string& name, float fallback) {
  const size_t at = call.find(name + "=");
  // from_chars leaves `fallback` as it was when no number follows, so a missing and an unreadable
  // argument give the same result.
  if (at != call.npos) std::from_chars(call.data() + at + name.size() + 1, call.data() + call.size(), fallback);
  return fallback;
}

[[noreturn]] void Reject(std::string_view kind, std::string_view name) {
  throw std::runtime_error("Unknown input " + std::string(kind) + " \"" + std::string(name) + '"');
}

}  // namespace

BoundControl::BoundControl(const InputActions::Binding& binding, std::string_view actionInteractions)
    : groups(binding.groups) {
  if (!binding.isComposite) {
    control = &ControlPath::Find(binding.path);
  } else if (!binding.path.starts_with("1DAxis") && !binding.path.starts_with("2DVector")) {
    Reject("composite", binding.path);
  }
  ReadProcessors(binding.processors);
  // A binding's own interactions replace the action's; the two are not joined.
  const std::string_view interactions = binding.interactions.empty() ? actionInteractions : binding.interactions;
  if (interactions.starts_with("Hold")) holdTime = Argument(interactions, "duration", kDefaultHoldTime);
}

void BoundControl::ReadProcessors(std::string_view processors) {
  while (!processors.empty()) {
    const std::string_view call = TakeCall(processors);
    if (call.starts_with("ScaleVector2")) {
      scale *= Vec2{Argument(call, "x", 1), Argument(call, "y", 1)};
    } else if (call.starts_with("AxisDeadzone")) {
      deadZone = DeadZone{Argument(call, "min", kDefaultDeadZoneMin), Argument(call, "max", kDefaultDeadZoneMax)};
    } else {
      Reject("processor", call);
    }
  }
}

void BoundControl::AddPart(const InputActions::Binding& part) {
  static const std::map<std::string, Vec2> kDirections = {
      {"negative", {-1, 0}}, {"positive", {1, 0}}, {"left", {-1, 0}},
      {"right", {1, 0}},     {"down", {0, -1}},    {"up", {0, 1}},
  };
  const auto found = kDirections.find(part.name);
  if (found == kDirections.end() || !IsComposite()) Reject("composite part", part.name);
  parts.emplace_back(part, "").direction = found->second;
}

BoundControl::Reading BoundControl::Read(const Channels& channels, std::string_view mask) const {
  // A composite's own groups are not looked at; each part is checked instead.
  if (!IsComposite() && !IsInGroup(mask)) return {};
  Reading reading = IsComposite() ? ReadParts(channels, mask) : Reading{control->Vector(channels), control->device};
  if (deadZone) {
    // Only the length is rescaled: with 0.125 and 0.925, a length of 0.525 becomes 0.5 in the same
    // direction.
    reading.vector = Normalized(reading.vector) * InverseLerp(deadZone->min, deadZone->max, Length(reading.vector));
  }
  reading.vector *= scale;
  return reading;
}

// Two controls for one direction do not add up, and opposite directions cancel.
BoundControl::Reading BoundControl::ReadParts(const Channels& channels, std::string_view mask) const {
  Vec2 positive, negative;
  Device device = Device::None;
  for (const BoundControl& part : parts) {
    const Reading reading = part.Read(channels, mask);
    // A part at rest must not claim the device; of several that are active, the last names it.
    if (reading.vector.x == 0) continue;
    positive = glm::max(positive, part.direction * reading.vector.x);
    negative = glm::min(negative, part.direction * reading.vector.x);
    device = reading.device;
  }
  // Right and up together make (1, 1), which is cut to about (0.71, 0.71), so that diagonals are
  // no stronger.
  return {ClampLength(positive + negative, 1), device};
}

// A binding without groups is read only when the mask is empty.
bool BoundControl::IsInGroup(std::string_view mask) const {
  if (mask.empty()) return true;
  for (std::string_view rest = groups; !rest.empty();) {
    if (TakeCall(rest) == mask) return true;
  }
  return false;
}

}  // namespace engine::input
