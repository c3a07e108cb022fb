/*
 * Runs the game frame by frame and keeps what scripts look at and touch. RunFrame stores the
 * wanted duties, and the Draw stage calls DoDuties, which carries them out and refreshes the names
 * of controls and the texts. Logged errors collect in the recorder and become a Failure after each
 * frame unless a script has allowed them.
 */
#include "playtest/driver.h"

#include "content/launch.h"
#include "engine/input/input_events.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_contents.h"
#include "engine/ui/ui_rect.h"
#include "playtest/arguments.h"

namespace playtest {
namespace {

// A steering wheel turns about its centre, so a hand takes it at the top of the rim.
Vec2 Grip(SceneObject& control, Vec2 center) {
  if (control.name != "Steering") return center;
  constexpr float kRim = 0.42f;  // of its height
  // At a scale of 1, a wheel 200 high is gripped 84 from its centre along y.
  return center + Vec2(0, control.Get<UiRect>()->Size().y * control.WorldScale().y * kRim);
}

}  // namespace

Driver::Driver(const LaunchOptions& options) : options(options), world(options.seed) {
  // The highest index, so the last of the named qualities.
  content::Launch(options, Count(quality::Names()) - 1);
  mousePosition = screen::Size() / 2.f;
  world.At(Stage::Draw, [this] { DoDuties(); });
  // A new scene has no layout until a frame reaches DoDuties, so Reach runs one first when this is
  // false.
  scenes::Loaded().ListenUnowned([this] { laidOut = false; });
  scenes::RunQueuedLoads();
}

void Driver::RunFrame(Duties frameDuties) {
  if (world.IsQuitRequested()) return;
  duties = frameDuties;
  world.RunFrame(1.0 / kFramesPerSecond);
  if (world.IsQuitRequested()) world.Quit();
  ThrowIfErrorLogged();
}

void Driver::RunFrames(int count) {
  // RunFrames(3) reads the screen in the third frame only.
  for (int left = count; left > 0; --left) RunFrame({.readScreen = left == 1});
}

void Driver::DoDuties() {
  laidOut = true;
  if (duties.stayInScene) scenes::CancelLeaving();
  if (duties.draw) drawn = Pictures().Draw(ui::BuildOverlay());
  if (!duties.readScreen) return;
  texts = ui::VisibleTexts();
  controls.clear();
  for (const Ref<SceneObject> control : ui::TouchableControls()) controls.push_back(control->name);
}

Graphics& Driver::Pictures() {
  // The window is made before the graphics, and as an earlier member it is also destroyed after
  // them.
  if (!window) window.emplace(WindowSettings{.width = options.width, .height = options.height, .unseen = true});
  return graphics ? *graphics : graphics.emplace();
}

void Driver::ThrowIfErrorLogged() {
  for (; !logged.errors.empty(); logged.errors.pop_front()) {
    const std::string& error = logged.errors.front();
    // An allowed text may stand anywhere in the message, and an empty one matches every message.
    const auto excuses = [&](const std::string& text) { return error.find(text) != std::string::npos; };
    if (std::ranges::none_of(allowedErrors, excuses)) throw Failure("the game logged an error: " + error);
  }
}

void Driver::Quit() {
  world.Quit();
  ThrowIfErrorLogged();
}

// Names need not be unique: the first control of that name that can be reached wins.
Vec2 Driver::Reach(const std::string& name) {
  if (!laidOut) RunFrames();
  for (const Ref<SceneObject> control : ui::TouchableControls()) {
    if (control->name != name) continue;
    if (const std::optional<Vec2> point = ui::ReachControl(*control)) return Grip(*control, *point);
  }
  throw Failure(
      fmt::format("no control named \"{}\" can be touched: it is missing, hidden, covered or off the screen", name));
}

void Driver::LandFinger(const std::string& name, Vec2 position) {
  // Ids only grow, so a new touch is never taken for an earlier one. The name must be free, as an
  // existing entry is overwritten without an Up event.
  const Finger& finger = fingers[name] = {++lastFinger, position};
  input::Push(FingerEvent{FingerEvent::Kind::Down, finger.id, finger.position});
}

void Driver::MoveFinger(const std::string& name, Vec2 offset) {
  Finger& finger = fingers.at(name);
  finger.position += offset;
  input::Push(FingerEvent{FingerEvent::Kind::Move, finger.id, finger.position});
}

void Driver::LiftFinger(const std::string& name) {
  // Extracting removes the entry and still leaves its id and last position for the Up event.
  const auto lifted = fingers.extract(name);
  if (!lifted) throw Failure(fmt::format("\"{}\" is not held", name));
  input::Push(FingerEvent{FingerEvent::Kind::Up, lifted.mapped().id, lifted.mapped().position});
}

}  // namespace playtest
