/*
 * Reads actions, bindings and schemes from JSON and raises each action's signals as its controls
 * change. Enable lists the shared State with Listening, whose callback at Stage::Input updates
 * every live collection after Devices has built the frame. State::Update passes the same channels
 * to each ActionDriver, which picks its strongest binding and starts, performs or cancels the
 * action. Listeners run in the middle of this and may disable or destroy the collection, so the
 * enabled flag is checked again and State is held by shared pointers.
 */
#include "engine/input/input_actions.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/run_local.h"
#include "engine/input/bound_control.h"
#include "engine/input/devices.h"
#include "engine/scene/world.h"

namespace engine {

using input::BoundControl;

// Moves one action through its phases.
class ActionDriver {
 public:
  InputAction action;
  bool isButton = true;
  std::string interactions;
  std::vector<BoundControl> bindings;

  void Update(const input::Channels& channels, std::string_view mask) {
    const auto [binding, reading] = Strongest(channels, mask);
    const bool actuated = IsActuated(reading.vector);
    if (!actuated) {
      // One frame without actuation ends the wait, and the next press counts.
      waitsForRelease = false;
      Cancel();
    } else if (!waitsForRelease) {
      // The pointer is null only when every binding reads zero, and such a reading is not actuated
      // as long as kPressPoint is above zero.
      Advance(*binding, reading);
    }
  }

  // The key that got the player into a car must not also work its indicator.
  void IgnoreHeldButton(const input::Channels& channels, std::string_view mask) {
    // Only buttons wait. A value action, such as a stick already pushed, starts on the next
    // update.
    waitsForRelease = isButton && IsActuated(Strongest(channels, mask).second.vector);
  }

  void Cancel() {
    if (!action.held) return;
    // Cleared before the signal, so a listener that disables the collection comes back to Cancel
    // without raising it twice.
    action.held = false;
    action.vector = {};
    action.Canceled.Raise({ActionPhase::Canceled, {}, device});
  }

 private:
  // A value action has no threshold here: any reading other than zero keeps it going.
  bool IsActuated(Vec2 vector) const { return isButton ? Length(vector) >= input::kPressPoint : vector != Vec2{}; }

  std::pair<const BoundControl*, BoundControl::Reading> Strongest(const input::Channels& channels,
                                                                  std::string_view mask) const {
    std::pair<const BoundControl*, BoundControl::Reading> strongest{nullptr, {}};
    for (const BoundControl& binding : bindings) {
      const BoundControl::Reading reading = binding.Read(channels, mask);
      // Strictly greater, so on a tie the binding listed first wins: two keys that both read 1
      // give the earlier one.
      if (LengthSquared(reading.vector) > LengthSquared(strongest.second.vector)) strongest = {&binding, reading};
    }
    return strongest;
  }

  void Advance(const BoundControl& binding, BoundControl::Reading reading) {
    // Stores the new vector before any signal, so listeners that ask the action itself see the
    // same value as the context.
    const bool changed = std::exchange(action.vector, reading.vector) != reading.vector;
    device = reading.device;
    if (!action.held) {
      action.held = true;
      performed = false;
      startTime = clocks::PreciseRealNow();
      action.Started.Raise({ActionPhase::Started, reading.vector, device});
      if (!action.held) return;  // a listener disabled it
    }
    const bool followsValue = !isButton || binding.IsComposite();
    // With a hold of 0.5 seconds, the action performs once on the first update at or after 0.5;
    // released at 0.3, it is cancelled without having performed. With no hold, it performs at
    // once, and again on each change if it is a value or the binding is a composite.
    const bool due = binding.HoldTime() ? !performed && clocks::PreciseRealNow() - startTime >= *binding.HoldTime()
                                        : !performed || (followsValue && changed);
    if (!due) return;
    performed = true;
    action.Performed.Raise({ActionPhase::Performed, reading.vector, device});
  }

  // Remembered from the last advance, because a cancel has no reading to take the device from.
  Device device = Device::None;
  double startTime = 0;
  bool performed = false;
  bool waitsForRelease = false;
};

// Shared, so that a listener may destroy the collection while it is being updated.
struct InputActions::State {
  // A deque does not move its elements as it grows at the end, so the action pointers handed out
  // stay valid as long as the State lives.
  std::deque<ActionDriver> drivers;
  std::vector<Binding> bindings;
  std::vector<Scheme> schemes;
  std::string mask;
  std::vector<int> gamepadIds;
  bool enabled = false;

  // The collections that have been enabled in this run.
  struct Listening {
    // Weak, so that being listed does not keep a destroyed collection alive.
    std::vector<std::weak_ptr<State>> states;

    Listening() {
      input::Devices::Current();  // joins the stage first
      World::Current().At(Stage::Input, [this] {
        std::erase_if(states, [](const auto& state) { return state.expired(); });
        // Goes by index because a listener may enable another collection, which can reallocate the
        // list; the newcomer is then updated in this same pass.
        for (size_t i = 0; i < states.size(); ++i) {
          if (const std::shared_ptr<State> state = states[i].lock()) state->Update();
        }
      });
    }
  };

  void ReadMap(const nlohmann::json& map) {
    // Bindings are matched only against this map's actions, so two maps may use the same action
    // name.
    const size_t first = drivers.size();
    for (const nlohmann::json& action : map.at("actions")) {
      ActionDriver& driver = drivers.emplace_back();
      driver.action.name = action.at("name");
      driver.isButton = action.value("type", "Button") == "Button";
      driver.interactions = action.value("interactions", "");
    }
    for (const nlohmann::json& entry : map.value("bindings", nlohmann::json::array())) {
      const Binding& binding = bindings.emplace_back(
          Binding{entry.at("action"), entry.value("name", ""), entry.value("path", ""), entry.value("processors", ""),
                  entry.value("interactions", ""), entry.value("groups", ""), entry.value("isComposite", false),
                  entry.value("isPartOfComposite", false)});
      const auto driver = std::find_if(drivers.begin() + first, drivers.end(),
                                       [&](const ActionDriver& each) { return each.action.name == binding.action; });
      if (driver == drivers.end()) throw std::runtime_error("A binding names no input action: " + binding.action);
      // A part joins the latest binding of its action, so in the JSON a composite must come before
      // its parts.
      if (binding.isPartOfComposite && !driver->bindings.empty()) {
        driver->bindings.back().AddPart(binding);
      } else {
        driver->bindings.emplace_back(binding, driver->interactions);
      }
    }
  }

  void ReadScheme(const nlohmann::json& entry) {
    Scheme& scheme = schemes.emplace_back(Scheme{entry.at("name"), entry.value("bindingGroup", ""), {}});
    for (const nlohmann::json& device : entry.value("devices", nlohmann::json::array())) {
      scheme.devices.push_back(device.at("devicePath"));
    }
  }

  input::Channels Heard() const {
    const input::Devices& devices = input::Devices::Current();
    // Pairing limits gamepads only; keyboard, mouse and simulated controls are still heard.
    return gamepadIds.empty() ? devices.combined.now : devices.HearingOnly(gamepadIds);
  }

  void Update() {
    if (!enabled) return;
    const input::Channels channels = Heard();
    for (ActionDriver& driver : drivers) {
      // Checked for each driver: if a listener disables the collection halfway, going on would
      // start actions that Disable has just cancelled.
      if (enabled) driver.Update(channels, mask);
    }
  }
};

InputActions::InputActions(std::string_view json) : state(std::make_shared<State>()) {
  const nlohmann::json asset = nlohmann::json::parse(json);
  for (const nlohmann::json& map : asset.at("maps")) state->ReadMap(map);
  for (const nlohmann::json& scheme : asset.value("controlSchemes", nlohmann::json::array())) state->ReadScheme(scheme);
}

// Stops an update that still holds the State. Unlike Disable, it raises no Canceled.
InputActions::~InputActions() { state->enabled = false; }

void InputActions::Enable() {
  // Enabling twice does nothing, so buttons held in the meantime are not ignored.
  if (std::exchange(state->enabled, true)) return;
  static RunLocal<State::Listening> listening;
  const auto isThis = [this](const std::weak_ptr<State>& other) { return other.lock() == state; };
  // Disable leaves the State listed; adding it again would update it twice a frame.
  if (std::ranges::none_of(listening->states, isThis)) listening->states.push_back(state);
  const input::Channels channels = state->Heard();
  for (ActionDriver& driver : state->drivers) driver.IgnoreHeldButton(channels, state->mask);
}

void InputActions::Disable() {
  // A Canceled listener may destroy this object, so the copy keeps the drivers alive until the
  // loop ends.
  const std::shared_ptr<State> kept = state;
  kept->enabled = false;
  for (ActionDriver& driver : kept->drivers) driver.Cancel();
}

bool InputActions::IsEnabled() const { return state->enabled; }

InputAction* InputActions::Find(std::string_view name) {
  // When several maps share a name, the first map read wins.
  for (ActionDriver& driver : state->drivers) {
    if (driver.action.name == name) return &driver.action;
  }
  return nullptr;
}

InputAction& InputActions::operator[](std::string_view name) {
  InputAction* action = Find(name);
  if (!action) throw std::runtime_error("There is no input action named " + std::string(name));
  return *action;
}

std::vector<InputAction*> InputActions::Actions() {
  std::vector<InputAction*> actions;
  for (ActionDriver& driver : state->drivers) actions.push_back(&driver.action);
  return actions;
}

const std::vector<InputActions::Binding>& InputActions::Bindings() const { return state->bindings; }
const std::vector<InputActions::Scheme>& InputActions::Schemes() const { return state->schemes; }
void InputActions::SetBindingMask(std::string group) { state->mask = std::move(group); }
void InputActions::PairWith(std::vector<int> gamepadIds) { state->gamepadIds = std::move(gamepadIds); }

}  // namespace engine
