/*
 * Answers named axes from keys and analogue controls. The first use makes the run's Axes, which
 * defines the standard names and from then on ramps the keys of each axis in the world's input
 * stage. GetAxis reads the ramped keys, GetRawAxis the keys as they are, and both let a stronger
 * analogue control win. Virtual axes are a separate table that callers fill in, and GetAxis does
 * not look there.
 */
#include <map>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/input/devices.h"
#include "engine/scene/world.h"

namespace engine::input {
namespace {

constexpr float kMouseAxisScale = 0.1f;  // for each pixel or notch

// A named axis, with where its keys have ramped to.
class Axis {
 public:
  // Lets the map make an axis with no keys or controls, which reads 0.
  Axis() = default;
  explicit Axis(AxisDefinition source) : definition(std::move(source)) {
    for (const std::string& path : definition.controls) controls.push_back(&ControlPath::Find(path));
  }

  // A change of direction starts from the middle, so that steering back answers at once.
  void Ramp() {
    const float target = Keys();
    // A change of sign gives a negative product: from -0.6 towards 1, the ramp restarts at 0. With
    // the keys released the target is 0, so the value runs back gradually.
    if (target * ramped < 0) ramped = 0;
    ramped = MoveTowards(ramped, target, definition.ramp * clocks::RealDelta());
  }

  float Smoothed() const { return Stronger(ramped, Analogue()); }
  float Raw() const { return Stronger(Keys(), Analogue()); }

 private:
  float Keys() const {
    const auto anyHeld = [](const std::vector<Key>& keys) {
      return std::ranges::any_of(keys, [](Key key) { return IsHeld(key); }) ? 1.f : 0.f;
    };
    // The keys of one side count once between them, and both sides together give 0.
    return anyHeld(definition.positive) - anyHeld(definition.negative);
  }

  float Analogue() const {
    float strongest = 0;
    for (const ControlPath* control : controls) {
      strongest = Stronger(strongest, control->Value(Devices::Current().combined.now));
    }
    return strongest * definition.controlScale;
  }

  AxisDefinition definition;
  std::vector<const ControlPath*> controls;
  float ramped = 0;
};

// The axes of this run.
class Axes {
 public:
  Axes() {
    Define({"Horizontal", {Key::A, Key::LeftArrow}, {Key::D, Key::RightArrow}, {"<Gamepad>/leftStick/x"}});
    Define({"Vertical", {Key::S, Key::DownArrow}, {Key::W, Key::UpArrow}, {"<Gamepad>/leftStick/y"}});
    Define({.name = "Mouse X", .controls = {"<Mouse>/delta/x"}, .controlScale = kMouseAxisScale});
    Define({.name = "Mouse Y", .controls = {"<Mouse>/delta/y"}, .controlScale = kMouseAxisScale});
    Define({.name = "Mouse ScrollWheel", .controls = {"<Mouse>/scroll/y"}, .controlScale = kMouseAxisScale});
    Devices::Current();  // joins the stage first
    World::Current().At(Stage::Input, [this] {
      for (auto& [name, axis] : byName) axis.Ramp();
    });
  }

  // Defining a name again replaces its axis, and its ramp starts from 0.
  void Define(const AxisDefinition& definition) { byName[definition.name] = Axis(definition); }

  const Axis& Find(std::string_view name) {
    if (const auto found = byName.find(name); found != byName.end()) return found->second;
    if (!name.empty()) log::Error("The input axis \"{}\" is not defined", name);
    // The empty axis stays in the map, so the error is logged once for a name and later reads give
    // 0.
    return byName[std::string(name)];
  }

 private:
  std::map<std::string, Axis, std::less<>> byName;
};

RunLocal<Axes> axes;
RunLocal<std::map<std::string, float, std::less<>>> virtualAxes;

}  // namespace

void DefineAxis(AxisDefinition axis) { axes->Define(axis); }
float GetAxis(std::string_view name) { return axes->Find(name).Smoothed(); }
float GetRawAxis(std::string_view name) { return axes->Find(name).Raw(); }

float GetVirtualAxis(std::string_view name) {
  const auto found = virtualAxes->find(name);
  return found == virtualAxes->end() ? 0 : found->second;
}

void SetVirtualAxis(std::string_view name, float value) { (*virtualAxes)[std::string(name)] = value; }

}  // namespace engine::input
