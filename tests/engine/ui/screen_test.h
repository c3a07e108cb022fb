/*
 * Gives the interface tests a canvas and helpers that act as a user's hands. Each helper goes
 * through Send, which queues one event and runs frames, so its effects can be checked as soon as
 * the call returns. A tap or a typed key is therefore spread over separate frames, as a real one
 * would be.
 */
#pragma once

#include "content/kit/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_events.h"
#include "engine/platform/application.h"
#include "engine/ui/screen_contents.h"
#include "tests/support/world_test.h"

namespace content {

// A canvas on a 1280 by 720 screen, where a unit is a pixel, and hands to work it.
class ScreenTest : public WorldTest {
 protected:
  static constexpr Vec2 kMiddle{640, 360};

  SceneObject& canvas = AddCanvas(SceneObject::Create("Screen"), "Canvas");

  // The window's size outlives the test, so it is put back for the next one.
  ~ScreenTest() override { screen::SetSize(Canvas::kReferenceSize); }

  void Send(const InputEvent& event) {
    input::Push(event);
    RunFrames();
  }
  void Land(Vec2 at, int finger = 0) { Send(FingerEvent{FingerEvent::Kind::Down, finger, at}); }
  void Slide(Vec2 to, int finger = 0) { Send(FingerEvent{FingerEvent::Kind::Move, finger, to}); }
  void Lift(Vec2 at, int finger = 0) { Send(FingerEvent{FingerEvent::Kind::Up, finger, at}); }
  void Tap(SceneObject& control) {
    // A control that cannot be reached has no value here, so the tap fails the test instead of
    // missing quietly.
    const Vec2 at = ui::ReachControl(control).value();
    Land(at);
    Lift(at);
  }
  void Type(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
  }

  // Its name joins `clicks` at every click.
  Button& AddNoted(SceneObject& parent, const std::string& name, Place place, std::vector<std::string> keys = {}) {
    Button& button = AddButton(parent, name, place, {.shortcuts = std::move(keys)});
    button.Clicked.ListenUnowned([this, name] { clicks.push_back(name); });
    return button;
  }

  std::vector<std::string> clicks;
};

}  // namespace content
