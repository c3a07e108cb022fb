/*
 * Tests the game with random input. Each frame may start one urge, such as a touch or a key press,
 * and each press is stored as a grip with a release that runs some frames later. Grips let several
 * presses overlap while making sure that each is undone. Controls that must not be pressed are
 * switched off during play, and Finish lets go of everything before switching them on again.
 */
#include "engine/core/random.h"
#include "engine/input/input_events.h"
#include "engine/platform/application.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "engine/ui/screen_contents.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

// At 60 frames per second, about 12 urges a second.
constexpr float kUrgesPerFrame = 0.2f;
// At 60 frames per second these are 0.1 and 2.5 seconds, the upper limits for a random hold.
constexpr int kShortHold = 6, kLongHold = 150;  // frames
constexpr int kMostFingers = 3;
constexpr float kSlide = 25, kSwipe = 120;  // pixels

// Controls that would quit or open a link. Those that load another scene are pressed, but the load is cancelled.
bool IsForbidden(const SceneObject& control) {
  return control.name.find("Quit") != std::string::npos || control.name.find("Link") != std::string::npos;
}

// Plays at random: it takes hold of whatever is there, and lets go of it a while later.
class RandomPlayer {
 public:
  RandomPlayer(Driver& driver, uint64_t seed) : driver(driver), random(seed) {}

  // Expired grips go first, because a lifted finger must have left `sliding` before the loop moves
  // what is in it: MoveFinger throws for an unknown finger. Forbidden controls are switched off
  // before the urge, so that one which has just appeared cannot be chosen.
  void PlayFrame() {
    LetGo(false);
    for (const std::string& finger : sliding) driver.MoveFinger(finger, random.InCircle() * kSlide);
    KeepAwayFromForbidden();
    if (random.Chance(kUrgesPerFrame)) FollowAnUrge();
    driver.RunFrame({.readScreen = false, .stayInScene = true});
    ++frame;
  }

  void Finish() {
    LetGo(true);
    // These frames let the releases take effect while the forbidden controls are still off.
    for (int settle = 0; settle < kShortHold; ++settle) driver.RunFrame({.stayInScene = true});
    for (Control& control : Alive(switchedOff)) control.interactable = true;
  }

 private:
  struct Grip {
    int until;
    std::function<void()> release;
  };

  void FollowAnUrge() {
    using Urge = void (RandomPlayer::*)();
    // Repeats are weights: touching a control has 3 chances in 8, a random key 2, and the others 1
    // each.
    constexpr std::array<Urge, 8> kUrges{&RandomPlayer::TouchAControl, &RandomPlayer::TouchAControl,
                                         &RandomPlayer::TouchAControl, &RandomPlayer::PressAKey,
                                         &RandomPlayer::PressAKey,     &RandomPlayer::Steer,
                                         &RandomPlayer::WorkTheMouse,  &RandomPlayer::WorkThePad};
    (this->*random.Pick(kUrges))();
  }

  void TouchAControl() {
    const Ref<SceneObject> control = random.Pick(ui::TouchableControls());
    const std::string finger = fmt::format("monkey {}", random.Int(0, kMostFingers));
    // The urge passes without effect if there is no control or the chosen finger is busy.
    if (!control || driver.IsHolding(finger)) return;
    const std::optional<Vec2> point = ui::ReachControl(*control);
    if (!point) return;

    driver.LandFinger(finger, *point);
    // Buttons are mostly tapped, with 1 in 10 dragged; other controls are dragged 7 times in 10
    // and may be held longer.
    const bool slides = random.Chance(control->Get<Button>() ? 0.1f : 0.7f);
    if (slides) sliding.push_back(finger);
    // The finger's name is copied into the release, which runs long after this call has returned.
    HoldFor(slides ? kLongHold : kShortHold, [this, finger] {
      Remove(sliding, finger);
      driver.LiftFinger(finger);
    });
  }

  void PressAKey() {
    // Needs the keys from A to NumpadEnter to be numbered without gaps.
    const auto key = static_cast<Key>(random.Int(static_cast<int>(Key::A), static_cast<int>(Key::NumpadEnter) + 1));
    Press(KeyEvent{key, true}, KeyEvent{key, false}, kShortHold);
  }

  void Steer() {
    const Key key = random.Pick(std::array{Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::E});
    Press(KeyEvent{key, true}, KeyEvent{key, false}, kLongHold);
  }

  // A free cursor could click on anything, so it only clicks while it is captured.
  void WorkTheMouse() {
    if (application::IsMobile()) return input::Push(TiltEvent{random.OnSphere()});
    input::Push(MouseMoveEvent{driver.mousePosition, random.InCircle() * kSwipe});
    const MouseButton button = random.Pick(std::array{MouseButton::Left, MouseButton::Right});
    if (input::IsCursorCaptured()) Press(MouseButtonEvent{button, true}, MouseButtonEvent{button, false}, kLongHold);
  }

  void WorkThePad() {
    const auto control = static_cast<PadControl>(random.Int(0, static_cast<int>(PadControl::DpadRight) + 1));
    // Relies on the sticks coming first in PadControl. A stick gets a value between -1 and 1, any
    // other control a full press, and both go back to 0.
    const bool isStick = control <= PadControl::RightStickY;
    Press(PadControlEvent{0, control, isStick ? random.Range(-1, 1) : 1}, PadControlEvent{0, control, 0},
          isStick ? kLongHold : kShortHold);
  }

  // Switched off, they are out of reach of fingers, keys and the gamepad alike.
  void KeepAwayFromForbidden() {
    for (const Ref<Control> control : FindAll<Control>(Search::WithInactive)) {
      // The exchange gives the old value, so only controls that were on are listed, and Finish
      // does not enable one that the game had disabled.
      if (IsForbidden(control->Object()) && std::exchange(control->interactable, false)) switchedOff.push_back(control);
    }
  }

  void Press(const InputEvent& down, const InputEvent& up, int longest) {
    input::Push(down);
    HoldFor(longest, [up] { input::Push(up); });
  }

  void HoldFor(int longest, std::function<void()> release) {
    grips.push_back({frame + random.Int(1, longest), std::move(release)});
  }

  void LetGo(bool ofEverything) {
    // The predicate runs once for each grip, so each release runs once. A release must not add
    // grips, as the vector is being rearranged.
    std::erase_if(grips, [&](const Grip& grip) {
      if (!ofEverything && grip.until > frame) return false;
      grip.release();
      return true;
    });
  }

  Driver& driver;
  RandomStream random;
  int frame = 0;
  std::vector<Grip> grips;
  std::vector<std::string> sliding;
  Refs<Control> switchedOff;
};

}  // namespace

void Monkey(Driver& driver, Arguments& arguments) {
  const int frames = Driver::FramesIn(arguments.Seconds());
  arguments.End();
  // The seed fills the high half and the frame number the low one, so a second monkey later in the
  // script plays differently, while the same seed at the same frame plays the same.
  RandomPlayer monkey(driver, driver.Seed() << 32 | clocks::Frame());
  for (int frame = 0; frame < frames; ++frame) monkey.PlayFrame();
  monkey.Finish();
  if (World::Current().IsQuitRequested()) throw Failure("the monkey made the game quit");
}

}  // namespace playtest
