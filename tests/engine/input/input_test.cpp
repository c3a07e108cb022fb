/*
 * Feeds raw device events through Push and checks what the input state and the actions report
 * after frames have run. Push alone queues events so that several fall into one frame, while Send
 * also runs the frames that take them in. The action tests share this fixture and log each
 * started, performed and canceled callback, so they can compare whole sequences and not just final
 * values.
 */
#include "engine/input/input.h"

#include "engine/input/input_actions.h"
#include "engine/input/input_events.h"
#include "engine/platform/application.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using input::Push;
using testing::ElementsAre;
using Kind = FingerEvent::Kind;

class InputTest : public WorldTest {
 protected:
  // The mobile setting is global and would otherwise carry over into the next test.
  ~InputTest() override { application::SetMobile(false); }

  void Send(const InputEvent& event) {
    Push(event);
    RunFrames();
  }
};

TEST_F(InputTest, ATapShorterThanAFrameIsSeenHeldAndThenReleased) {
  Push(KeyEvent{Key::E, true});
  Push(KeyEvent{Key::E, false});
  Send(KeyEvent{Key::W, true});
  // E's release came before any frame ran, so it is held back one frame; without that the tap
  // would never be seen as held.
  EXPECT_TRUE(input::WentDown(Key::E) && input::IsHeld("<Keyboard>/e"));
  EXPECT_TRUE(input::WentDown(Key::W)) << "other keys do not wait";
  RunFrames();
  EXPECT_TRUE(input::WentUp(Key::E));
  EXPECT_TRUE(input::IsHeld(Key::W) && !input::WentDown(Key::W));
}

TEST_F(InputTest, FingersBeginWhereTheyLandAndTakeTheSmallestFreeId) {
  Push(FingerEvent{Kind::Down, 900, {10, 10}});
  Push(FingerEvent{Kind::Move, 900, {30, 10}});
  Send(FingerEvent{Kind::Down, 77, {500, 10}});
  // The touch starts where it landed although a move to 30 came in the same frame. That move is
  // not lost: the delta on release is 35 - 10 = 25.
  EXPECT_EQ(input::Touches()[0].position, Vec2(10, 10));
  EXPECT_EQ(input::Touches()[1].id, 1);
  Send(FingerEvent{Kind::Up, 900, {35, 10}});
  EXPECT_EQ(input::Touches()[0].phase, Touch::Phase::Ended);
  EXPECT_EQ(input::Touches()[0].delta, Vec2(25, 0));
  Send(FingerEvent{Kind::Down, 5, {}});
  // Touches are listed in order of landing, not by id: the older finger keeps id 1 and comes
  // first, and the new one takes the freed 0.
  EXPECT_EQ(input::Touches()[0].id, 1);
  EXPECT_EQ(input::Touches()[1].id, 0);
}

TEST_F(InputTest, OnAPhoneTheMouseIsAFingerAndIsNeverCaptured) {
  application::SetMobile(true);
  input::SetCursor({.locked = true});
  // The move comes first because the finger lands wherever the mouse last was.
  Push(MouseMoveEvent{{40, 50}, {4, 5}});
  Send(MouseButtonEvent{MouseButton::Left, true});
  ASSERT_EQ(input::Touches().size(), 1u);
  EXPECT_EQ(input::Touches()[0].position, Vec2(40, 50));
  EXPECT_FALSE(input::IsHeld(MouseButton::Left) || input::Has(Device::Mouse) || input::IsCursorCaptured());
}

TEST_F(InputTest, LosingTheFocusOrAGamepadLetsGo) {
  Push(KeyEvent{Key::W, true});
  Push(PadControlEvent{3, PadControl::RightTrigger, 1});
  Send(FingerEvent{Kind::Down, 1, {}});
  Send(FocusLostEvent{});
  EXPECT_FALSE(input::IsHeld(Key::W) || input::IsHeld("<Gamepad>/rightTrigger"));
  EXPECT_EQ(input::Touches()[0].phase, Touch::Phase::Ended);

  Send(PadControlEvent{3, PadControl::LeftStickX, -1});
  // Each direction of a stick reads as its own positive control, so x = -1 is left = 1.
  EXPECT_EQ(input::Read("<Gamepad>/leftStick/left"), 1);
  Send(PadRemovedEvent{3});
  EXPECT_EQ(input::Read("<Gamepad>/leftStick/left"), 0);
  EXPECT_FALSE(input::Has(Device::Gamepad));
}

TEST_F(InputTest, ARealStickHasADeadZoneAndAPosingOneIsExact) {
  Send(PadControlEvent{0, PadControl::LeftStickX, 0.1f});
  EXPECT_EQ(input::ReadVector("<Gamepad>/leftStick"), Vec2());
  // Well inside the dead zone that swallowed the real 0.1 above, yet a simulated value must come
  // through unchanged.
  input::Simulate("<Gamepad>/leftStick/left", 0.05f);
  input::Simulate("<Gamepad>/leftStick/right", 0);
  RunFrames();
  EXPECT_EQ(input::Read("<Gamepad>/leftStick/x"), -0.05f);
}

TEST_F(InputTest, KeysRampAnAxisAndUnknownNamesAreReportedOnce) {
  input::DefineAxis({.name = "Roll", .negative = {Key::Q}, .positive = {Key::E}, .ramp = 6});
  Push(KeyEvent{Key::E, true});
  // A ramp of 6 per second at 60 frames per second adds 0.1 a frame, so five frames give 0.5,
  // while the raw axis jumps to 1 at once.
  RunFrames(5);
  EXPECT_NEAR(input::GetAxis("Roll"), 0.5, 0.01);
  EXPECT_EQ(input::GetRawAxis("Roll"), 1);
  // Two unknown names, each asked for twice, must give two errors and not four.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(input::GetAxis("Nod") + input::Read("<Keyboard>/any"), 0);
  EXPECT_EQ(TakeErrors(), 2);
}

constexpr std::string_view kActions = R"json({"maps": [{"name": "Car",
  "actions": [{"name": "Horn", "type": "Button"}, {"name": "Steer", "type": "Value"}, {"name": "View", "type": "Value"},
              {"name": "Leave", "type": "Button", "interactions": "Hold(duration=0.5)"}],
  "bindings": [
    {"action": "Horn", "path": "<Keyboard>/h", "groups": "Keyboard"},
    {"action": "Horn", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad;Wheel"},
    {"action": "Horn", "path": ""},
    {"action": "Steer", "path": "1DAxis", "isComposite": true},
    {"action": "Steer", "path": "<Keyboard>/a", "name": "negative", "isPartOfComposite": true},
    {"action": "Steer", "path": "<Keyboard>/d", "name": "positive", "isPartOfComposite": true},
    {"action": "Steer", "path": "<Gamepad>/rightTrigger", "name": "positive", "isPartOfComposite": true,
     "processors": "AxisDeadzone(min=0.2,max=0.6)"},
    {"action": "View", "path": "<Mouse>/delta", "processors": "ScaleVector2(x=0.5,y=2)"},
    {"action": "Leave", "path": "<Gamepad>/select"}]}]})json";

class InputActionsTest : public InputTest {
 protected:
  InputActions actions{kActions};
  std::vector<std::string> heard;

  InputActionsTest() {
    for (InputAction* action : actions.Actions()) {
      // Listeners are attached before Enable, so no callback can be missed.
      action->Started.ListenUnowned([this] { heard.push_back("started"); });
      action->Performed.ListenUnowned([this] { heard.push_back("performed"); });
      action->Canceled.ListenUnowned([this] { heard.push_back("canceled"); });
    }
    actions.Enable();
  }
};

TEST_F(InputActionsTest, AButtonHeldBeforeEnablingWaitsForItsNextPress) {
  Send(KeyEvent{Key::H, true});
  // Disabling a held action cancels it, which ends the first sequence. After enabling, neither the
  // key still down nor its release may be heard.
  actions.Disable();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("started", "performed", "canceled"));
  actions.Enable();
  RunFrames(3);
  Send(KeyEvent{Key::H, false});
  EXPECT_THAT(heard, ElementsAre());
  Send(KeyEvent{Key::H, true});
  EXPECT_THAT(heard, ElementsAre("started", "performed"));
}

TEST_F(InputActionsTest, CompositesAndProcessorsShapeTheValue) {
  // The dead zone maps 0.2..0.6 onto 0..1, so 0.4 becomes (0.4 - 0.2) / 0.4 = 0.5.
  Send(PadControlEvent{0, PadControl::RightTrigger, 0.4f});
  EXPECT_FLOAT_EQ(actions["Steer"].Value(), 0.5f);
  Send(KeyEvent{Key::D, true});
  EXPECT_EQ(actions["Steer"].Value(), 1);
  // A and D cancel out to 0, which counts as letting go. The performed calls before it belong to
  // the values 0.5 and 1.
  Send(KeyEvent{Key::A, true});
  EXPECT_THAT(heard, ElementsAre("started", "performed", "performed", "canceled"));
  Send(MouseMoveEvent{{}, {10, 10}});
  EXPECT_EQ(actions["View"].Vector(), Vec2(5, 20));
}

TEST_F(InputActionsTest, AHoldIsPerformedOnceAndOnlyAfterItsTime) {
  Push(PadControlEvent{0, PadControl::Select, 1});
  // Still short of the 0.5 s hold, so it has only started. The further second passes the mark once
  // and must not repeat it.
  RunFor(0.4);
  EXPECT_THAT(heard, ElementsAre("started"));
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre("started", "performed"));
}

TEST_F(InputActionsTest, MasksAndPairingChooseWhatIsHeard) {
  // Only the buttonSouth binding lists Wheel among its groups, so H is masked out, and pairing
  // with pad 2 shuts out the same button on pad 1.
  actions.SetBindingMask("Wheel");
  actions.PairWith({2});
  Push(KeyEvent{Key::H, true});
  Send(PadControlEvent{1, PadControl::South, 1});
  EXPECT_FALSE(actions["Horn"].IsHeld());
  Send(PadControlEvent{2, PadControl::South, 1});
  EXPECT_TRUE(actions["Horn"].IsHeld());
}

TEST_F(InputActionsTest, AListenerMayDestroyTheCollectionAndBadTextThrows) {
  // The listener destroys the collection from inside its own callback, so nothing in the
  // collection may be touched once that call returns.
  auto doomed = std::make_unique<InputActions>(kActions);
  (*doomed)["Horn"].Started.ListenUnowned([&] { doomed.reset(); });
  doomed->Enable();
  Send(KeyEvent{Key::H, true});
  EXPECT_FALSE(doomed);
  EXPECT_ANY_THROW(InputActions("{"));
  // Valid JSON, but its binding names an action that the map does not have.
  EXPECT_ANY_THROW(InputActions(R"({"maps": [{"actions": [], "bindings": [{"action": "Horn"}]}]})"));
}

}  // namespace
}  // namespace engine
