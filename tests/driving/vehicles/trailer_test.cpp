/*
 * Couples a trailer to a truck and checks towing, braking and signals, and the ways in which a
 * coupling ends: on command, by breaking or with the loss of the truck.
 * TryConnectDisconnectTrailer works as a toggle, so the number of calls decides whether the two
 * are joined.
 */
#include "content/cars/cars.h"
#include "driving/effects/car_lighting.h"
#include "driving/vehicles/trailer_controller.h"
#include "tests/driving/driving_test.h"

namespace game {
namespace {

class TrailerTest : public DrivingTest {
 protected:
  // Stands a little to the side and 5.2 behind the place the truck will take: close enough to
  // couple, but not lined up. Members are initialised before the constructor body, so it is there
  // when the truck arrives.
  Ref<TrailerController> trailer =
      Instantiate(content::TrailerTemplate().Get<TrailerController>(), {Vec3{0.2f, 0, -5.2f}});

  TrailerTest() {
    Place(CarTruck);
    RunFor(1);
  }

  float Gap() const {
    return Distance(car->TrailerConnectorPosition->Position(), trailer->TrailerConnectorPosition->Position());
  }
  static bool IsLit(const Refs<LightObject>& lamps) { return lamps.front()->LightIsOn; }
  // Drives off, and says whether the trailer came along.
  bool Follows() {
    Hold({.throttle = 1}, 4);
    return Gap() < 0.3f;
  }
};

TEST_F(TrailerTest, IsCoupledTowedBrakedAndDropped) {
  ASSERT_TRUE(car->CanConnectTrailer);
  car->TryConnectDisconnectTrailer();
  RunFor(3);
  // The support leg needs time to travel, which the three seconds before this allow for.
  EXPECT_TRUE(Near(trailer->TrailerSupportObject->LocalPosition(), trailer->ConnectedSupportPosition));
  EXPECT_TRUE(Follows());
  Hold({.throttle = 0.5f, .steering = 1}, 4);
  EXPECT_LT(Gap(), 0.3f);
  EXPECT_GT(trailer->Object().Up().y, 0.98f);

  Hold({.throttle = 0.5f}, 3);
  Hold({.brake = 1}, 0.2);
  // The truck's brake has to reach the trailer's wheels at full strength, and its lamps too,
  // within the 0.2 s that the pedal has been down.
  EXPECT_EQ(trailer->Wheels[0]->WheelCollider->brakeTorque, trailer->Wheels[0]->MaxBrakeTorque);
  EXPECT_TRUE(IsLit(trailer->CarLighting->BrakeLights));
  ASSERT_TRUE(RunUntil([&] { return car->CurrentSpeed < 1.2f; }));
  // Brings the pair to rest before uncoupling, since the trailer is expected to stay where it is
  // dropped and to stand upright.
  Hold({.handBrake = true}, 1);

  car->TryConnectDisconnectTrailer();
  RunFor(1.5);
  EXPECT_FALSE(Follows());
  EXPECT_FALSE(car->CanConnectTrailer);
  EXPECT_LT(trailer->CurrentSpeed, 0.1f);
  EXPECT_GT(trailer->Object().Up().y, 0.999f);
}

TEST_F(TrailerTest, CouplingTwiceWithinAStepLeavesNoJointBehind) {
  // On, off and on again with no frame in between. It must end coupled by a single joint, without
  // the first one lingering; a leftover would keep towing after the next call.
  for (int i = 0; i < 3; ++i) car->TryConnectDisconnectTrailer();
  RunFor(1);
  EXPECT_EQ(trailer->Object().GetAll<Joint>().size(), 1);
  car->TryConnectDisconnectTrailer();
  RunFor(1.5);
  EXPECT_FALSE(Follows());
}

TEST_F(TrailerTest, ABrokenCouplingUncouplesIt) {
  int changes = 0;
  car->OnConnectTrailer.ListenUnowned([&] { ++changes; });
  // Set before coupling, and so low that pulling away tears the joint. The listener then hears two
  // changes: the coupling and the break.
  trailer->JointConfig.BrakeForce = 100;
  car->TryConnectDisconnectTrailer();
  EXPECT_FALSE(Follows());
  EXPECT_FALSE(car->ConnectedTrailer);
  EXPECT_EQ(changes, 2);
}

TEST_F(TrailerTest, IsLeftOnItsLegInTheDarkWhenItsTruckIsDestroyed) {
  car->TryConnectDisconnectTrailer();
  // The signals are running when the truck goes, so the trailer really has something to switch
  // off.
  car->Get<CarLighting>()->TurnsEnable(TurnsStates::Alarm);
  RunFor(2);
  car->Object().Destroy();
  RunFor(3);
  EXPECT_EQ(trailer->CarLighting->CurrentTurnsState, TurnsStates::Off);
  EXPECT_GT(trailer->Object().Up().y, 0.999f);
}

TEST_F(TrailerTest, ItsSignalsTakeTheCarsStateAndGoOutOnUncoupling) {
  CarLighting &front = *car->Get<CarLighting>(), &rear = *trailer->CarLighting;
  // A blinking lamp is dark part of the time, so this waits up to 1.5 s for it to light instead of
  // looking once.
  const auto blinks = [&] { return RunUntil([&] { return IsLit(rear.LeftTurnLights); }, 1.5); };
  front.TurnsEnable(TurnsStates::Left);
  car->TryConnectDisconnectTrailer();
  // Asking for the state that is already on switches it off. Left is thus on before coupling, off
  // here and on again at the next call, and the trailer has to follow.
  front.TurnsEnable(TurnsStates::Left);
  EXPECT_FALSE(blinks());

  front.TurnsEnable(TurnsStates::Left);
  EXPECT_TRUE(blinks());
  car->TryConnectDisconnectTrailer();
  EXPECT_FALSE(blinks());
  EXPECT_EQ(front.CurrentTurnsState, TurnsStates::Left);
}

}  // namespace
}  // namespace game
