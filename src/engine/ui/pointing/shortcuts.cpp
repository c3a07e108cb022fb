/*
 * Lets keys and buttons work controls by giving each held Shortcut a pointer that lands on its
 * object. In each update NewHolds picks the shortcuts whose key has just gone down, and Continue
 * moves each hold on until the key is up or the shortcut no longer works. Holds are only marked as
 * ended inside the loop and erased after it, because Tap walks the same vector.
 */
#include "engine/ui/pointing/shortcuts.h"

#include "engine/input/devices.h"
#include "engine/ui/ui_system.h"

namespace engine {

using input::ControlPath;
using input::Devices;

Shortcut::Shortcut(std::vector<std::string> controls) : controls(std::move(controls)) {}

void Shortcut::WhenEnabled() { ui::System::Current().shortcuts.running.push_back(*this); }
void Shortcut::WhenDisabled() { Remove(ui::System::Current().shortcuts.running, *this); }

// The first path that suits the latest device gives the hint, so the order of `controls` matters.
// A mouse button is passed over while the cursor is not locked.
std::string Shortcut::Hint() const {
  const Device latest = input::LatestDevice();
  if (latest == Device::Touchscreen) return "";
  for (const std::string& path : controls) {
    const ControlPath& key = ControlPath::Find(path);
    const bool onPad = key.device == Device::Gamepad;
    if (onPad != (latest == Device::Gamepad)) continue;
    if (key.device == Device::Mouse && !input::CursorState().locked) continue;
    return onPad && holdTime > 0 ? "Hold " + key.hint : key.hint;
  }
  return "";
}

namespace ui {
namespace {

bool Works(const Shortcut& shortcut, const ControlPath& key, Ref<SceneObject> scope) {
  return shortcut.IsRunning() && (!scope || shortcut.Object().IsWithin(scope)) &&
         (key.device != Device::Mouse || Devices::Current().IsCursorCaptured());
}

// Mouse movement and position are left out of the ranges, so merely moving the mouse does not set
// off the search through every shortcut's paths.
bool HasAnyButtonChanged(const input::Readings& readings) {
  const auto differ = [&](int from, int to) {
    return !std::equal(readings.now.data() + from, readings.now.data() + to, readings.before.data() + from);
  };
  return differ(0, input::channel::kMouseDelta) ||
         differ(input::channel::kMouseWheel, input::channel::kMousePosition) ||
         differ(input::channel::kFirstPad, input::channel::kCount);
}

}  // namespace

bool Shortcuts::Update(Ref<SceneObject> scope) {
  // Chosen before anything is told, or the key that opens a panel would also work the button that closes it.
  std::vector<Hold> fresh = NewHolds(scope);
  // This moves the elements but not the vector, so `fresh` keeps its size and can still answer the
  // return below. The new holds join the loop at once, and one without a wait lands in the frame
  // of its press.
  std::ranges::move(fresh, std::back_inserter(holds));
  for (Hold& hold : holds) Continue(hold, scope);
  std::erase_if(holds, [](const Hold& hold) { return hold.ended; });
  return !fresh.empty();
}

bool Shortcuts::Holds(const SceneObject& object) const {
  return std::ranges::any_of(holds, [&](const Hold& hold) { return hold.finger.Holds(object); });
}

std::vector<Shortcuts::Hold> Shortcuts::NewHolds(Ref<SceneObject> scope) const {
  std::vector<Hold> fresh;
  const input::Readings& keys = Devices::Current().real;
  if (!HasAnyButtonChanged(keys)) return fresh;
  for (int i = 0; i < Count(running); ++i) {
    const Ref<Shortcut> shortcut = running[i];
    // A shortcut that is already held by one key does not start again with another.
    if (std::ranges::find(holds, shortcut, &Hold::shortcut) != holds.end()) continue;
    for (const std::string& path : shortcut->controls) {
      const ControlPath& key = ControlPath::Find(path);
      if (!keys.WentDown(key) || !Works(*shortcut, key, scope) || !IsInteractable(shortcut->Object())) continue;
      // Only a gamepad button waits. With a holdTime of 0.5 the pad needs half a second, while a
      // keyboard key lands at once.
      const float wait = key.device == Device::Gamepad ? shortcut->holdTime : 0;
      fresh.push_back({shortcut, &key, PointerTrack(kFocusPointer - 1 - i), wait});
      break;
    }
  }
  return fresh;
}

void Shortcuts::Continue(Hold& hold, Ref<SceneObject> scope) {
  // Tap may have ended this hold earlier in the same loop.
  if (hold.ended) return;
  const Devices& devices = Devices::Current();
  const bool works = hold.shortcut && Works(*hold.shortcut, *hold.key, scope) && !devices.lostFocus;
  if (!works || !devices.real.IsHeld(*hold.key)) {
    // Letting go clicks only if the finger has landed. When the wait was not over, the finger is
    // still up and Release does nothing, so a short press of a long-press button has no effect. A
    // shortcut that stopped working goes straight to Abandon, without a click.
    if (works) hold.finger.Release();
    hold.finger.Abandon();
    hold.ended = true;
  } else if (hold.wait > 0) {
    hold.wait -= clocks::RealDelta();
    if (hold.wait <= 0) Tap(hold);
  } else if (!hold.finger.IsDown()) {
    hold.finger.LandOn(hold.shortcut->Object());
  }
}

// A long press acts without waiting to be let go, and is then no short press of the same button.
void Shortcuts::Tap(Hold& hold) {
  hold.finger.LandOn(hold.shortcut->Object());
  hold.finger.Release();
  // This hold matches its own key and is ended here too. Another shortcut on the same button may
  // have landed when the button went down; abandoning it keeps the later release from clicking it.
  for (Hold& other : holds) {
    if (other.key != hold.key) continue;
    other.finger.Abandon();
    other.ended = true;
  }
}

}  // namespace ui
}  // namespace engine
