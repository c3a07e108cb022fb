/*
 * Covers the engine, gearbox, brakes, boost and reset of a single vehicle. Place puts a vehicle on
 * the ground and makes it the current car, Hold sets what its driver does and can let time pass,
 * and the tests then read the car's own state. A reference to an earlier car stays usable after
 * the next Place, which allows two to be compared.
 */
#include "driving/damage/damageable_object.h"
#include "tests/driving/driving_test.h"

namespace game {
namespace {

using DriveTrainTest = DrivingTest;

TEST_F(DriveTrainTest, InNeutralTheEngineRevsIntoItsLimiterAndBackfires) {
  // With the automatic box off the car stays in neutral, so the throttle raises only the revs.
  Place(CarStock).Gearbox.AutomaticGearBox = false;
  // At a probability of 1 the backfire is certain, so the count on reaching the limiter must be
  // exactly 1.
  car->Engine.ProbabilityBackfire = 1;
  int backfires = 0;
  car->BackFireAction.ListenUnowned([&] { ++backfires; });
  RunFor(3);
  EXPECT_NEAR(car->EngineRPM, car->MinRPM(), 1);

  Hold({.throttle = 1});
  ASSERT_TRUE(RunUntil([&] { return car->InCutOff; }));
  EXPECT_EQ(backfires, 1);
  EXPECT_TRUE(RunUntil([&] { return !car->InCutOff; }, 0.2));
  EXPECT_LT(car->EngineRPM, car->Engine.CutOffRPM);
  EXPECT_LT(car->CurrentSpeed, 0.01f);
}

TEST_F(DriveTrainTest, AManualShiftTakesTimeAndStopsAtBothEnds) {
  Place(CarStock).Gearbox.AutomaticGearBox = false;
  Hold({.throttle = 1});
  car->NextGear();
  // This second call falls into the shift begun by the first and must be ignored: the gear is 1
  // afterwards, not 2, and the wheels get no torque while the shift lasts.
  car->NextGear();
  RunFrames(3);
  EXPECT_EQ(car->CurrentGear(), 1);
  EXPECT_EQ(car->DriveWheels[0]->WheelCollider->motorTorque, 0);

  const auto shiftOften = [&](void (CarController::*shift)()) {
    for (int i = 0; i < 10; ++i) {
      // The pause lets each shift finish before the next is asked for. Ten tries take the box from
      // top gear all the way down to reverse, so on the way up they also push against the top end.
      RunFor(0.3);
      ((*car).*shift)();
    }
    return car->CurrentGear();
  };
  EXPECT_EQ(shiftOften(&CarController::NextGear), Count(car->Gearbox.GearsRatio));
  EXPECT_EQ(shiftOften(&CarController::PrevGear), CarController::kReverse);
}

TEST_F(DriveTrainTest, TooLowAGearHoldsTheWheelsBack) {
  Place(CarStock);
  ASSERT_TRUE(AccelerateTo(35));
  // The box is made manual first, or it would shift up again out of the gear that is forced on it.
  car->Gearbox.AutomaticGearBox = false;
  car->SetCurrentGear(1);
  EXPECT_TRUE(RunUntil([&] { return car->DriveWheels[0]->WheelCollider->motorTorque < 0; }, 0.3));
}

TEST_F(DriveTrainTest, BothPedalsBrakeOnlyTheUndrivenWheelsAndSpinTheCar) {
  Place(CarStock);
  Hold({.throttle = 1}, 0.05);
  Hold({.throttle = 1, .brake = 1, .steering = 1}, 1);
  // With both pedals down the driven wheels are left unbraked and go on spinning while the others
  // are held in full; with the steering turned, this swings the car round.
  for (const auto& wheel : car->Wheels)
    EXPECT_EQ(wheel->WheelCollider->brakeTorque, wheel->DriveWheel ? 0 : wheel->MaxBrakeTorque);
  EXPECT_GT(DeltaAngle(0, car->Object().Angles().y), 15);
}

TEST_F(DriveTrainTest, BoostPushesHarderUntilItIsSpentForGood) {
  // This car's controls are set before the second car is placed, since Hold acts on the current
  // one. The plain car then runs beside the boosted one as a yardstick.
  CarController& plain = Place(CarRace, kLeft * 10.f);
  Hold({.throttle = 0.5f});
  Place(CarRace, kZero, [](CarController& boosted) { boosted.Engine.BoostAmount = 2; });
  Hold({.throttle = 0.5f, .boost = true}, 1.9);
  EXPECT_TRUE(car->InBoost);
  EXPECT_GT(car->CurrentSpeed, plain.CurrentSpeed * 1.4f);

  // The boost of 2 still runs after 1.9 s and is spent by 2.1 s. The button stays down throughout,
  // so no boost at the end also means that the reset has not refilled it.
  RunFor(0.2);
  car->ResetVehicle();
  RunFor(2);
  EXPECT_FALSE(car->InBoost);
}

TEST_F(DriveTrainTest, WithoutADriverItCoastsUnbraked) {
  // The lambdas reach car and driver through the fixture, so they act on whichever vehicle is
  // current when they are called.
  const std::function<void()> losses[] = {[&] { car->BlockControl = true; }, [&] { driver->DestroyComponent(); }};
  float lane = 0;
  for (const GameObjectType kind : {CarStock, CarBike}) {
    for (const auto& loseDriver : losses) {
      // Lanes at 20, 40, 60 and 80 keep the vehicles clear of each other. The lane is also the
      // expected x at the end, as the steering held below must have no effect.
      Place(kind, kRight * (lane += 20));
      ASSERT_TRUE(AccelerateTo(10));
      loseDriver();
      Hold({.throttle = 1, .steering = 1, .handBrake = true}, 2);
      EXPECT_NEAR(car->CurrentSpeed, 9.3f, 1);
      EXPECT_NEAR(car->Position().x, lane, 0.3f);
    }
  }
}

TEST_F(DriveTrainTest, ResetLiftsItUprightIntoNeutralAndKeepsItsHeading) {
  Place(CarStock);
  ASSERT_TRUE(AccelerateTo(10));
  car->Object().SetPose({5, 3, 5}, Euler(20, 70, 160));
  car->ResetVehicle();
  // The reset raises the car by 2, from y = 3 to 5, and keeps only the heading of 70 degrees;
  // pitch and roll are dropped.
  EXPECT_TRUE(Near(car->Position(), {5, 5, 5}));
  EXPECT_NEAR(Angle(car->Rotation(), Euler(0, 70, 0)), 0, 0.1f);
  EXPECT_TRUE(Near(car->RB->Velocity(), kZero));
  EXPECT_EQ(car->CurrentGear(), CarController::kNeutral);
  EXPECT_EQ(car->EngineRPM, car->MinRPM());
}

TEST_F(DriveTrainTest, ItsBoundsDoNotDependOnWhereOrHowItStands) {
  const Bounds straight = Place(CarStock).Bounds;
  // The same model placed high up and turned must give the same box, so the bounds have to be
  // measured in the car's own space.
  Place(CarStock, {40, 5, 9}, [](CarController& turned) { turned.Object().SetAngles({30, 45, 10}); });
  EXPECT_TRUE(Near(car->Bounds.center, straight.center));
  EXPECT_TRUE(Near(car->Bounds.extents, straight.extents));
  EXPECT_NEAR(car->Size, 5, 0.3f);
}

TEST_F(DriveTrainTest, AnIncompleteCarStaysFinite) {
  const Change faults[] = {
      [](CarController& broken) { broken.Wheels.clear(); },
      [](CarController& broken) { broken.Wheels[2]->Object().Destroy(1); },
      [](CarController& broken) { broken.Gearbox = {}; },
      [](CarController& broken) { broken.Steer = {.MaxSteerAngle = 0}; },
      [](CarController& broken) { broken.Engine = {.MaxRPM = 0, .MinRPM = 0, .CutOffRPM = 0, .EnableTurbo = true}; }};
  Watch();
  float lane = 0;
  for (const Change& fault : faults) {
    Place(CarStock, kRight * (lane += 40), fault);
    Hold({.throttle = 1, .steering = 1}, 2);
    // A NaN or an infinity in any of the terms survives the addition, so one check covers the
    // position, the revs, the steering angle and the turbo.
    EXPECT_TRUE(IsFinite(car->Position() + Vec3(car->EngineRPM, car->CurrentSteerAngle, car->CurrentTurbo))) << lane;
  }
}

}  // namespace
}  // namespace game
