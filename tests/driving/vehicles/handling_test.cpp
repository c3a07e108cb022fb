/*
 * Holds the vehicles to limits on distance, speed, heading and tilt instead of exact figures, so
 * that tuning has some room. Three tests run for seven kinds of vehicle: resting on a slope,
 * working through the gears and swerving. The rest ask particular cars for braking distances,
 * drifts and a long drive without damage.
 */
#include "driving/damage/detachable_object.h"
#include "driving/damage/vehicle_damage_controller.h"
#include "engine/core/random.h"
#include "tests/driving/driving_test.h"

namespace game {
namespace {

// 100 km/h in metres per second: 100 / 3.6.
constexpr float kHundredAnHour = 27.78f;

class EveryKindTest : public DrivingTest, public testing::WithParamInterface<GameObjectType> {};

INSTANTIATE_TEST_SUITE_P(Cars, EveryKindTest,
                         testing::Values(GameObjectType::CarDrag, GameObjectType::CarDirt, GameObjectType::CarRace,
                                         GameObjectType::CarStock, GameObjectType::CarTruck, GameObjectType::CarBike,
                                         GameObjectType::AirBoard),
                         [](const auto& kind) { return std::string(NameOf(kind.param)); });

TEST_P(EveryKindTest, RestsOnASlopeAndPullsAwayUpIt) {
  // Pitching the ground by -15 makes it rise towards positive z, so a growing z below means
  // uphill. The vehicle gets the same rotation and starts flat on the slope.
  ground->SetAngles({-15, 0, 0});
  Place(GetParam(), kUp * 0.1f).Object().SetRotation(ground->Rotation());
  RunFor(3);
  // The first three seconds let it settle on its suspension; from here on it must not creep.
  const Vec3 parked = car->Position();
  RunFor(5);
  EXPECT_TRUE(Near(car->Position(), parked));

  Hold({.throttle = 1}, 3);
  EXPECT_GT(car->Position().z, parked.z + 5);
}

TEST_P(EveryKindTest, ShiftsThroughItsGearsStopsAndReverses) {
  Place(GetParam());
  RunFor(2);
  std::vector<int> gears, upwards;
  car->OnChangeGearAction.ListenUnowned([&](int gear) { gears.push_back(gear); });
  for (int gear = 1; gear <= Count(car->Gearbox.GearsRatio); ++gear) upwards.push_back(gear);
  Hold({.throttle = 1}, 30);
  // The record must be exactly 1, 2, 3 and so on up to the top gear: a shift that is skipped,
  // repeated or taken back during the 30 seconds fails.
  EXPECT_EQ(gears, upwards);
  EXPECT_NEAR(car->Position().x, 0, 1);

  Hold({.brake = 1});
  ASSERT_TRUE(RunUntil([&] { return car->VehicleDirection() == -1; }));
  // Slowing down may pass through any number of lower gears, so only the last two entries are
  // fixed: neutral, then reverse.
  EXPECT_THAT(std::span(gears).last(2), testing::ElementsAre(CarController::kNeutral, CarController::kReverse));
  RunFor(2);
  EXPECT_GT(car->CurrentSpeed, 2.5f);

  // In reverse the throttle is the brake, and then takes it forwards again.
  Hold({.throttle = 1}, 5);
  EXPECT_EQ(car->VehicleDirection(), 1);
  EXPECT_GT(car->CurrentSpeed, 8);
}

TEST_P(EveryKindTest, SwervesAtSpeedWithoutRollingOver) {
  Place(GetParam());
  ASSERT_TRUE(AccelerateTo(25));
  // The y of the up vector is the cosine of the tilt: 0.97 allows about 14 degrees, while the
  // bike, which has to lean to turn, gets 0.6 or about 53.
  const auto tipsOver = [&] { return car->Object().Up().y < (GetParam() == CarBike ? 0.6f : 0.97f); };
  for (const float steering : {1.f, -1.f, 1.f}) {
    const Vec3 heading = car->RB->Velocity();
    Hold({.throttle = 0.4f, .steering = steering});
    EXPECT_FALSE(RunUntil(tipsOver, 3));
    // The heading is taken anew before each swerve, and the factor makes left and right turns both
    // count as positive. RunUntil has run its full 3 seconds by now, as the vehicle did not tip.
    EXPECT_GT(SignedAngle(heading, car->RB->Velocity(), kUp) * steering, 25);
  }
}

using HandlingTest = DrivingTest;

TEST_F(HandlingTest, TheRaceCarReachesAHundredInSixSecondsAndStopsInFiftyMetres) {
  Place(CarRace);
  ASSERT_TRUE(AccelerateTo(kHundredAnHour, 6));
  const Vec3 brakingPoint = car->Position();
  Hold({.brake = 1});
  ASSERT_TRUE(RunUntil([&] { return car->CurrentSpeed < 0.5f; }));
  EXPECT_LT(Distance(car->Position(), brakingPoint), 50);
}

TEST_F(HandlingTest, TheHandBrakeStartsADriftThatCanBeHeldAndEnded) {
  for (const GameObjectType kind : {CarStock, CarRace, CarDrag}) {
    SCOPED_TRACE(NameOf(kind));
    // The enum value sets the place, which puts the kinds at least 300 apart.
    Place(kind, kRight * (300.f * static_cast<int>(kind) - 11000));
    ASSERT_TRUE(AccelerateTo(22));
    Hold({.throttle = 1, .steering = 1}, 1);
    // In a right turn a slide gives a negative angle. Throttle and steering alone must keep it
    // above -6, so that the drift below is the work of the hand brake.
    EXPECT_GT(car->VelocityAngle, -6);

    Hold({.steering = 1, .handBrake = true}, 0.8);
    Hold({.throttle = 1, .steering = 1});
    // A drift counts as held while the angle stays between -45 and -12 and the speed is at least
    // 10. RunUntil waits for this to break, so false after 6 seconds is the good outcome.
    const auto driftEnds = [&] {
      return car->VelocityAngle > -12 || car->VelocityAngle < -45 || car->CurrentSpeed < 10;
    };
    EXPECT_FALSE(RunUntil(driftEnds, 6)) << car->VelocityAngle << " degrees at " << car->CurrentSpeed;

    Hold({.throttle = 0.5f}, 2);
    EXPECT_NEAR(car->VelocityAngle, 0, 2);
  }
}

TEST_F(HandlingTest, TenMinutesOfDrivingBreakNothing) {
  Place(CarStock);
  int blows = 0;
  car->Get<VehicleDamageController>()->OnDamageAction.ListenUnowned([&] { ++blows; });
  // The fixed seed makes each run drive the same way, so a failure can be repeated.
  RandomStream random(1);
  for (int second = 0; second < 600; second += 3) {
    const bool brakes = random.Chance(0.25f);
    // A braced list is evaluated from left to right, so the steering is drawn before the hand
    // brake. Adding or reordering draws changes the whole drive. Each pass lasts 3 seconds, and
    // 200 passes make the 600.
    Hold({.throttle = brakes ? 0.f : 1.f,
          .brake = brakes ? 1.f : 0.f,
          .steering = random.Range(-1, 1),
          .handBrake = random.Chance(0.1f)},
         3);
  }
  EXPECT_EQ(blows, 0);
  EXPECT_TRUE(car->VehicleIsGrounded());
  for (const auto& part : car->GetAllInChildren<DetachableObject>()) EXPECT_FALSE(part->IsLoose);
}

}  // namespace
}  // namespace game
