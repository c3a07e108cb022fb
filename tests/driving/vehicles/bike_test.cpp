/*
 * Rides a bike through balance, leaning, reversing, wheelies, turning in the air and losing a
 * wheel. The fixture places the bike before the test body runs, and the tests steer it through the
 * same controls as a car.
 */
#include "driving/vehicles/bike_controller.h"
#include "tests/driving/driving_test.h"

namespace game {
namespace {

class BikeTest : public DrivingTest {
 protected:
  // Place hands back a CarController, so the reference is narrowed to reach the roll and the named
  // wheels.
  Ref<BikeController> bike = Ref(Place(CarBike)).As<BikeController>();
};

TEST_F(BikeTest, RightsItselfAndLeansIntoTurns) {
  Watch();
  bike->Object().SetPose(kUp * 0.2f, Euler(0, 0, -50));
  EXPECT_NEAR(bike->Roll(), -50, 0.1f);
  RunFor(2);
  EXPECT_NEAR(bike->Roll(), 0, 1);

  ASSERT_TRUE(AccelerateTo(15));
  for (const float steering : {1.f, -1.f}) {
    Hold({.throttle = 0.2f, .steering = steering}, 2);
    // Leaning into a turn gives a roll of the opposite sign to the steering, so the product is
    // negative on both sides: -25 * 1 and 25 * -1 both pass.
    EXPECT_LT(bike->Roll() * steering, -20);
    // The forks carry the models to where the wheels really are.
    for (const auto& wheel : bike->Wheels) EXPECT_TRUE(Near(wheel->WheelView->Position(), wheel->position, 0.07f));
  }
}

TEST_F(BikeTest, WalksBackwardsAtItsOwnPace) {
  Hold({.brake = 1}, 3);
  EXPECT_NEAR(bike->RB->Velocity().z, -bike->Bike.TargetReverseSpeed, 0.1f);
}

TEST_F(BikeTest, LeaningLiftsTheFrontWheelAndTurnsItInTheAir) {
  Hold({.throttle = 1, .pitch = -1});
  EXPECT_TRUE(RunUntil([&] { return bike->CurrentSpeed > 1 && !bike->FrontWheel()->IsGrounded(); }, 3));

  bike->Object().SetPose(kUp * 50.f, kNoRotation);
  // With the spin cleared and the bike high above the ground, the rotation measured below can come
  // only from the controls.
  bike->RB->SetAngularVelocity(kZero);
  Hold({.steering = 1, .pitch = 1}, 0.5);
  EXPECT_GT(bike->RB->AngularVelocity().x, 0.2f);
  EXPECT_GT(bike->RB->AngularVelocity().y, 0.2f);
}

TEST_F(BikeTest, FallsOverWithAWheelGone) {
  ASSERT_TRUE(AccelerateTo(10));
  Hold({.steering = 1}, 0.5);
  bike->RearWheel()->Kill();
  RunFor(4);
  // Which side it falls to does not matter, hence the absolute value.
  EXPECT_GT(std::abs(bike->Roll()), 60);
}

TEST_F(BikeTest, ResetLiftsABlockOnItsControl) {
  bike->BlockControl = true;
  bike->ResetVehicle();
  EXPECT_FALSE(bike->BlockControl);
}

}  // namespace
}  // namespace game
