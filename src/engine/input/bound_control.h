#pragma once

#include <optional>

#include "engine/input/control_path.h"
#include "engine/input/input_actions.h"

namespace engine::input {

// One binding of an action, ready to be read: a control, or a composite of several, with its processors.
class BoundControl {
 public:
  struct Reading {
    Vec2 vector{};
    Device device = Device::None;
  };

  // `actionInteractions` apply when the binding has none of its own. Throws on a composite or a processor that it
  // does not know.
  BoundControl(const InputActions::Binding& binding, std::string_view actionInteractions);

  void AddPart(const InputActions::Binding& part);
  // Only what is in the group `mask` counts; everything when it is empty.
  Reading Read(const Channels& channels, std::string_view mask) const;

  bool IsComposite() const { return !control; }
  // Real seconds; nothing without a hold interaction.
  std::optional<float> HoldTime() const { return holdTime; }

 private:
  struct DeadZone {
    float min, max;
  };

  void ReadProcessors(std::string_view processors);
  Reading ReadParts(const Channels& channels, std::string_view mask) const;
  bool IsInGroup(std::string_view mask) const;

  const ControlPath* control = nullptr;
  std::vector<BoundControl> parts;
  Vec2 direction{};  // of a part within its composite
  Vec2 scale{1, 1};
  std::optional<DeadZone> deadZone;
  std::optional<float> holdTime;
  std::string groups;
};

}  // namespace engine::input
