#include "benchmarks/budget.h"
#include "content/kit/screen.h"
#include "engine/input/input_events.h"

namespace content {
namespace {

// A screen full of controls, with a finger dragging across it and sixty target boxes on the move.
BUDGET("Screens/BusyHud", state) {
  constexpr int kPads = 25, kBoxes = 60, kFrames = 600;
  World world;
  SceneObject& canvas = AddCanvas(SceneObject::Create("Hud"), "Canvas");
  AddTouchArea(canvas, "Look").Add<PressSignals>();
  for (int i = 0; i < kPads; ++i) {
    AddPad(canvas, "Pad", At(Align::BottomLeft, {50 * i, 50}, {88, 88}),
           {.label = "Pad", .shortcuts = {"<Keyboard>/e"}});
  }
  Refs<SceneObject> boxes;
  for (int i = 0; i < kBoxes; ++i) boxes.push_back(AddBar(canvas, "Box", Sized({60, 8}), kWhite).Object().Parent());

  Vec2 at{100, 400};
  input::Push(FingerEvent{FingerEvent::Kind::Down, 0, at});
  const double milliseconds = budget::Milliseconds([&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      at.x += 1;
      input::Push(FingerEvent{FingerEvent::Kind::Move, 0, at});
      for (const Ref<SceneObject>& box : boxes) box->SetPosition({at, 0});
      world.RunFrame(budget::kFrame);
    }
  });
  budget::Report(state, "a busy screen that is not drawn, a frame", milliseconds / kFrames, 0.1, "ms");
}

}  // namespace
}  // namespace content
