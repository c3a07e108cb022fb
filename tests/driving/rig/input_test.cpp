/*
 * Follows input from raw events to what the steering, lights, view and menus make of it. Keys,
 * fingers, tilt and gamepads are pushed as events, frames run so that they are taken up, and the
 * results are read from UserInput, the controls or the car. Apart from the first test, which needs
 * only the bindings, each one starts the rig with Begin, in phone mode where it uses the touch
 * wheel.
 */
#include "app/flow/main_menu.h"
#include "driving/effects/car_lighting.h"
#include "driving/input/menu.h"
#include "driving/input/user_input.h"
#include "driving/touch/steering_controls.h"
#include "engine/core/preferences.h"
#include "engine/ui/controls.h"
#include "tests/driving/rig/rig_test.h"

namespace game {
namespace {

using enum FingerEvent::Kind;

class DrivingInputTest : public RigTest {
 protected:
  static UserInput& Input() { return *Find<UserInput>(); }
};

TEST_F(DrivingInputTest, BothPlayersBindingsNameRealControls) {
  EXPECT_EQ(P1Input().asset.Bindings().size(), 52u);
  P2Input second;
  second.Enable();
  Hold(Key::Numpad4);
  EXPECT_EQ(second.Input.Steer.Value(), -1);
  EXPECT_EQ(second.KeyboardScheme().devices.size(), 2u);
}

TEST_F(DrivingInputTest, SteeringFollowsTheKeysAtItsRate) {
  Begin();
  Hold(Key::D);
  RunFrames(2);
  EXPECT_NEAR(Input().Horizontal(), 0.5f, 0.01f);
  RunFrames(3);
  EXPECT_NEAR(Input().Horizontal(), 1, 0.01f);
  // D is still down when A joins it, so the two cancel out and the axis travels back to 0 instead
  // of on to -1.
  Hold(Key::A);
  RunFrames(6);
  EXPECT_EQ(Input().Horizontal(), 0);
}

TEST_F(DrivingInputTest, SwitchesWorkOnceEachHoweverOftenTheRigIsBoundAndNotWhileBlocked) {
  Begin();
  // Binds the same car once more. If the switches were then subscribed twice, one press of L would
  // turn the lights on and straight off again.
  Manager().SetCar(car);
  const CarLighting& lights = *car->Get<CarLighting>();
  Press(Key::L);
  EXPECT_TRUE(lights.MainLightsIsOn);
  for (const auto& [key, state] :
       {std::pair{Key::Q, TurnsStates::Left}, {Key::E, TurnsStates::Right}, {Key::X, TurnsStates::Alarm}}) {
    Press(key);
    EXPECT_EQ(lights.CurrentTurnsState, state);
  }

  car->BlockControl = true;
  // Each key would leave a trace if it got through: L would put the lights out, Q would change the
  // signals, R would lift the car and LeftShift would take it out of neutral.
  for (const Key key : {Key::L, Key::Q, Key::R, Key::LeftShift}) Press(key);
  EXPECT_TRUE(lights.MainLightsIsOn);
  EXPECT_EQ(lights.CurrentTurnsState, TurnsStates::Alarm);
  EXPECT_LT(car->Position().y, 0.5f);
  EXPECT_EQ(car->CurrentGear(), CarController::kNeutral);
}

TEST_F(DrivingInputTest, ResetSetsAnOverturnedCarOnItsWheels) {
  Begin();
  car->Object().SetPose(kUp * 2.f, Euler(0, 0, 180));
  RunFor(2);
  // Makes sure that the car really lies on its roof, or the reset below would prove nothing.
  ASSERT_LT(car->Object().Up().y, 0);
  Press(Key::R);
  RunFor(2);
  EXPECT_GT(car->Object().Up().y, 0.99f);
  EXPECT_TRUE(car->VehicleIsGrounded());
}

TEST_F(DrivingInputTest, TheWheelFollowsItsOwnFingerUpToFullLockAndSwingsBack) {
  Begin(GameObjectType::CarStock, true);
  SteerWheelControlUI& wheel = *Find<SteerWheelControlUI>();
  // A point 100 units from the centre of the wheel, counted anticlockwise from the top: 0 is
  // straight above it and 90 is to its left, which is why the axis comes out negative.
  const auto onRim = [&](float degrees) { return Vec2(wheel.Position() + AngleAxis(degrees, kForward) * kUp * 100.f); };
  // Another thumb lands in the same frame, just ahead of it.
  input::Push(FingerEvent{Down, 1, {640, 400}});
  Finger(Down, 2, onRim(0));
  Finger(Move, 2, onRim(90));
  EXPECT_NEAR(wheel.HorizontalAxis, -0.5f, 0.001f);
  // Each move stays below 180 degrees from the last, so its direction is unambiguous; a single
  // jump from 0 to 250 would look like 110 degrees the other way. The finger ends beyond full
  // lock, where the axis must stop at -1.
  for (const float degrees : {170.f, 250.f}) Finger(Move, 2, onRim(degrees));
  RunFor(0.2);
  EXPECT_EQ(Input().Horizontal(), -1);
  Finger(Up, 2, onRim(250));
  RunFor(0.25);
  // The wheel swings back gradually: a quarter of a second after release it is still turned by
  // about 90 degrees, and 0.4 s later it is centred.
  EXPECT_NEAR(wheel.CurrentSteerAngle, 90, 7);
  RunFor(0.4);
  EXPECT_EQ(Input().Horizontal(), 0);
}

TEST_F(DrivingInputTest, WheelAndTiltCounterSteerASlide) {
  Begin(GameObjectType::CarStock, true);
  auto& tilt = SceneObject::Create("Tilt").AddConfigured<AccelerometerControl>(
      [](auto& control) { control.m_ControlPath = "<Gamepad>/rightStick/x"; });
  // A tilt of 0.05 must count as level, 0.55 gives almost full lock and -0.9 must be held at -1.
  for (const auto& [x, expected] : {std::pair{0.05f, 0.f}, {0.55f, 0.989f}, {-0.9f, -1.f}, {0.f, 0.f}}) {
    input::Push(TiltEvent{{x, 0, -1}});
    RunFrames();
    EXPECT_NEAR(tilt.HorizontalAxis, expected, 0.001f) << x;
  }

  // The car is disabled so that the slide of 30 degrees written by hand lasts. The touch wheel
  // turns to 60 by itself but leaves its axis at 0, while the tilt control puts a third of full
  // lock on its own axis until Space is held.
  car->SetEnabled(false);
  car->CurrentSpeed = 10;
  car->VelocityAngle = 30;
  RunFor(0.5);
  EXPECT_NEAR(Find<SteerWheelControlUI>()->CurrentSteerAngle, 60, 0.01f);
  EXPECT_NEAR(Find<SteerWheelControlUI>()->HorizontalAxis, 0, 0.001f);
  EXPECT_NEAR(tilt.HorizontalAxis, 1 / 3.f, 0.001f);
  Hold(Key::Space);
  EXPECT_EQ(tilt.HorizontalAxis, 0);
}

TEST_F(DrivingInputTest, OnlyAFingerThatIsOnNoControlTurnsTheView) {
  Begin(GameObjectType::CarStock, true);
  // With this object off, the point (640, 400) is free of controls, as the second finger needs.
  FindNamed("Look")->SetActive(false);
  const Vec2 onWheel = Find<SteerWheelControlUI>()->Position();
  Finger(Down, 1, onWheel);
  EXPECT_FALSE(Input().ManualCameraRotation);
  Finger(Down, 2, {640, 400});
  // The finger on the wheel lifts while the other is still down, which must not end the turning of
  // the view. The delta is then that of the second finger alone: 650 - 640 = 10.
  Finger(Up, 1, onWheel);
  Finger(Move, 2, {650, 400});
  EXPECT_TRUE(Input().ManualCameraRotation);
  EXPECT_EQ(Input().ViewDelta, Vec2(10, 0));
  Finger(Up, 2, {650, 400});
  EXPECT_FALSE(Input().ManualCameraRotation);
}

TEST_F(DrivingInputTest, NoGamepadServesBothPlayers) {
  input::Push(PadAddedEvent{7, "Pad"});
  preferences::SetInt("GamePadP1", 1);
  // The pad and the saved choice are both in place before the rig starts, so player 1 has the pad
  // from the beginning. Giving it to player 2 must take it away from player 1 and set that choice
  // back to 0.
  Begin();
  const Drosk::Menu& menu = *Find<Drosk::Menu>();
  EXPECT_EQ((*UserInput::DevicePlayer1)->id, 7);
  menu.GamepadPlayer2->SetValue(1);
  EXPECT_FALSE(*UserInput::DevicePlayer1);
  EXPECT_EQ(Drosk::Menu::LastSelectedGamepadP1(), 0);
  EXPECT_EQ(Drosk::Menu::LastSelectedGamepadP2(), 1);
}

TEST_F(DrivingInputTest, OnceAGamepadIsPairedNoOtherIsHeard) {
  Begin();
  Input().PairWithDevice(Gamepad{2, "Pad"});
  for (const int pad : {1, 2}) {
    input::Push(PadControlEvent{pad, PadControl::RightTrigger, 1});
    RunFrames();
    // Both pads pull the trigger fully, but pad 1 comes first and must leave the acceleration at
    // 0, as it is not the paired one.
    EXPECT_EQ(Input().Acceleration(), pad == 2 ? 1 : 0);
  }
}

TEST_F(DrivingInputTest, AMenuThatCanHideOpensOnEscapeOnlyIfItLeadsSomewhere) {
  Begin();
  Find<MenuButton>()->Object().SetActive(false);
  Drosk::Menu& menu = *Find<Drosk::Menu>();
  menu.CanHideMainMenu = true;
  Press(Key::Escape);
  EXPECT_FALSE(menu.MainParent->IsActive());
  // The first Escape found no scene to lead to, so the menu stayed shut. With one registered, the
  // same key opens it.
  scenes::Register("Elsewhere", [](Scene&) {});
  Press(Key::Escape);
  EXPECT_TRUE(menu.MainParent->IsActive());
}

}  // namespace
}  // namespace game
