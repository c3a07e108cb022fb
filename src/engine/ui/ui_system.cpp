/*
 * Drives the UI from two stages of the world's frame. The first fits the canvases, moves the mouse
 * and fingers, then works shortcuts and focus; the second fits the canvases again and arranges the
 * layouts. Mouse, fingers, shortcuts and focus each track what they hold, and IsPressed joins
 * their answers. Labels are kept apart and count only in the frame that added them.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/devices.h"
#include "engine/scene/world.h"

namespace engine {
namespace ui {
namespace {

RunLocal<System> system;

}  // namespace

System::System() {
  input::Devices::Current();  // joins its stage now, so that it has worked before the first pointer moves
  World::Current().At(Stage::Pointers, [this] {
    FitCanvases();
    MoveMouse();
    MoveFingers();
    // Shortcuts go first, and focus learns whether they took the key.
    const bool keyTaken = shortcuts.Update(focus.OpenScope());
    focus.Update(keyTaken);
  });
  World::Current().At(Stage::Layout, [this] {
    FitCanvases();
    ArrangeLayouts();
  });
}

System& System::Current() { return *system; }

bool System::IsPressed(const SceneObject& object) const {
  return mouse.Holds(object) || shortcuts.Holds(object) || focus.Holds(object) ||
         std::ranges::any_of(fingers, [&](const PointerTrack& finger) { return finger.Holds(object); });
}

void System::AddLabel(Label label) {
  // The first label of a frame throws out the older ones; a frame that adds none leaves them
  // stored, which is why Labels compares the frame too.
  if (std::exchange(labelFrame, clocks::Frame()) != clocks::Frame()) labels.clear();
  labels.push_back(std::move(label));
}

std::span<const Label> System::Labels() const {
  return labelFrame == clocks::Frame() ? labels : std::span<const Label>();
}

void System::FitCanvases() {
  for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
}

void System::ArrangeLayouts() {
  for (const Ref<Layout>& layout : layouts) {
    const Ref<SceneObject> parent = layout->Object().Parent();
    const Ref<Layout> outer = parent ? parent->Get<Layout>() : nullptr;
    if (!outer || !outer->IsRunning()) layout->Arrange();  // an outer one arranges those inside it
  }
}

void System::MoveMouse() {
  const input::Devices& devices = input::Devices::Current();
  if (devices.IsCursorCaptured() || devices.lostFocus) {
    mouse.Abandon();
    return;
  }
  const Vec2 position = input::MousePosition();
  const bool points = devices.Latest() == Device::Mouse && devices.HasReported(Device::Mouse);
  const bool turnsWheel = input::MouseWheel() != Vec2{};
  // A mouse that was not the last device used stops hovering, unless its wheel turns or its left
  // button is down or just pressed.
  if (!points && !turnsWheel && !mouse.IsDown() && !input::WentDown(MouseButton::Left)) {
    mouse.Abandon();
    return;
  }
  // Moving comes first, so that the wheel and the press act at the current position. A press and
  // release within one frame still run in that order.
  mouse.MoveTo(position, HitTest(position));
  if (turnsWheel) mouse.TurnWheel(input::MouseWheel());
  if (input::WentDown(MouseButton::Left)) mouse.Press();
  if (!input::IsHeld(MouseButton::Left)) mouse.Release();
}

void System::MoveFingers() {
  const input::Devices& devices = input::Devices::Current();
  for (const Touch& touch : devices.touches) {
    if (touch.phase == Touch::Phase::Began) {
      fingers.emplace_back(touch.id).Land(touch.position, HitTest(touch.position));
      continue;
    }
    const auto finger = std::ranges::find(fingers, touch.id, &PointerTrack::Id);
    // A touch whose beginning was not seen here has no track and is ignored.
    if (finger == fingers.end()) continue;
    const bool lifts = touch.phase == Touch::Phase::Ended;
    if (lifts || touch.delta != Vec2{}) {
      finger->MoveTo(touch.position, HitTest(touch.position));
    } else {
      finger->Rest();
    }
    if (!lifts) continue;
    // Losing the focus skips the release, and the finger is only abandoned.
    if (!devices.lostFocus) finger->Release();
    finger->Abandon();
    // Erasing invalidates the iterator, so this must stay the last use of it.
    fingers.erase(finger);
  }
}

}  // namespace ui

void DrawLabel(Label label) { ui::System::Current().AddLabel(std::move(label)); }

}  // namespace engine
