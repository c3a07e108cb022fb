/*
 * Checks what the dashboard shows of the car's state: speed, gear, the colour of the rev arrow and
 * a damage mark for each wheel. The tests write to the car or press keys, then read texts and
 * colours back from CarStateUI.
 */
#include "driving/rig/car_state_ui.h"
#include "driving/wheels/wheel.h"
#include "engine/ui/graphic.h"
#include "tests/driving/rig/rig_test.h"

namespace game {
namespace {

using DashboardTest = RigTest;

TEST_F(DashboardTest, ShowsTheSpeedAndColoursTheRevs) {
  Begin();
  const CarStateUI& board = *Find<CarStateUI>();
  // A disabled car no longer works out its own speed and revs, so the values written here stay
  // until the board has shown them.
  car->SetEnabled(false);
  car->CurrentSpeed = 10;
  // Margins on both sides of the two limits: exactly 300 and exactly 1500 below the cut-off still
  // get the lower colour. The order goes up and down again, so the colour must also change back.
  const std::pair<float, Color> belowLimiter[] = {
      {1499, board.MediumRpmColor}, {299, board.HighRpmColor}, {300, board.MediumRpmColor}, {1500, board.LowRpmColor}};
  for (const auto& [margin, color] : belowLimiter) {
    car->EngineRPM = car->Engine.CutOffRPM - margin;
    RunFor(0.2);
    EXPECT_EQ(board.ArrowImage->color, color) << margin;
  }
  // 10 metres per second times 3.6 is 36 km/h.
  EXPECT_EQ(board.CurrentSpeedText->text, "36");
}

TEST_F(DashboardTest, HasOneMarkForEachWheelHoweverOftenItIsBound) {
  Begin();
  const CarStateUI& board = *Find<CarStateUI>();
  const SceneObject& schematic = *board.WheelImageRef->Object().Parent();
  const int marks = schematic.ChildCount();
  Manager().SetCar(car);
  RunFrames();
  EXPECT_EQ(schematic.ChildCount(), marks);

  Drosk::Wheel& frontLeft = *car->Wheels[0];
  const Image& mark = *board.WheelImages[0];
  EXPECT_LT(mark.Object().LocalPosition().x, 0);
  EXPECT_GT(mark.Object().LocalPosition().y, 0);
  frontLeft.SetDamage(frontLeft.Health / 2);
  EXPECT_EQ(mark.color, Lerp(board.LowHPPartColor, board.HightHPPartColor, 0.5f));
  // Health is now half of what it was, and taking exactly that much leaves nothing: the mark gets
  // the colour for dead parts, not the low end of the blend. Its neighbour must stay untouched.
  frontLeft.SetDamage(frontLeft.Health);
  EXPECT_EQ(mark.color, board.DeadPartColor);
  EXPECT_EQ(board.WheelImages[1]->color, board.FullHPPartColor);
}

TEST_F(DashboardTest, TheWholeRigIdlesOnceItsCarIsGoneUntilAFreshOneIsAskedFor) {
  Begin(GameObjectType::CarStock, true);
  car->Object().Destroy();
  // With no car to act on, these keys must do nothing harmful. F2 then supplies a new car, and the
  // gear text reaching 1 shows that keys and board both serve it.
  for (const Key key : {Key::W, Key::R, Key::L, Key::C, Key::T, Key::N}) Press(key);
  RunFor(1);
  Press(Key::F2);
  Hold(Key::W);
  EXPECT_TRUE(RunUntil([] { return Find<CarStateUI>()->CurrentGearText->text == "1"; }, 3));
}

}  // namespace
}  // namespace game
