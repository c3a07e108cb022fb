#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input.h"

namespace engine {

enum class ActionPhase { Started, Performed, Canceled };

struct ActionContext {
  ActionPhase phase = ActionPhase::Performed;
  Vec2 vector{};  // an axis or a button is in x
  Device device = Device::None;

  float Value() const { return vector.x; }
};

// Something that the player can do, whichever controls are bound to it. A button starts and is performed on the
// press, or with a hold interaction once it has been held; a value is performed on every change; both are cancelled
// on release. The signals are raised at the start of the frame.
class InputAction {
 public:
  std::string name;
  Signal<const ActionContext&> Started, Performed, Canceled;

  float Value() const { return vector.x; }
  Vec2 Vector() const { return vector; }
  bool IsHeld() const { return held; }

 private:
  friend class ActionDriver;

  Vec2 vector{};
  bool held = false;
};

// Maps of actions with their bindings and control schemes, read from JSON:
//   {"name": …, "maps": [{"name": …, "actions": [{"name", "type": "Button"|"Value", "interactions"}],
//     "bindings": [{"action", "path", "name", "processors", "interactions", "groups", "isComposite",
//     "isPartOfComposite"}]}], "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath"}]}]}
// Composites are "1DAxis" and "2DVector"; processors "ScaleVector2(x=,y=)" and "AxisDeadzone(min=,max=)"; the
// interaction is "Hold(duration=)". It starts disabled, and stops listening when it is destroyed.
class InputActions {
 public:
  struct Binding {
    std::string action, name, path, processors, interactions, groups;
    bool isComposite = false, isPartOfComposite = false;
  };
  struct Scheme {
    std::string name, bindingGroup;
    std::vector<std::string> devices;
  };

  // Throws on text that it cannot read.
  explicit InputActions(std::string_view json);
  InputActions(const InputActions&) = delete;
  ~InputActions();

  // A button that is already held counts from its next press.
  void Enable();
  // Cancels whatever is under way.
  void Disable();
  bool IsEnabled() const;

  // Null when there is none.
  InputAction* Find(std::string_view name);
  // Throws when there is none.
  InputAction& operator[](std::string_view name);
  std::vector<InputAction*> Actions();
  const std::vector<Binding>& Bindings() const;
  const std::vector<Scheme>& Schemes() const;
  // Only bindings of this group are live; all when it is empty.
  void SetBindingMask(std::string group);
  // Only these gamepads are heard; all when it is empty.
  void PairWith(std::vector<int> gamepadIds);

 private:
  struct State;

  std::shared_ptr<State> state;
};

struct ListedBinding {
  std::string group, action, control;
};

// Implemented by a component that offers its bindings to a controls menu.
class BindingSource {
 public:
  virtual void ListBindings(std::vector<ListedBinding>& bindings) const = 0;

 protected:
  ~BindingSource() = default;
};

}  // namespace engine
