/*
 * Drives cars with the race, drift and pursuit drivers over short routes made for each test, and
 * checks how they follow, overtake, recover, chase and give up. Route lays the waypoints and the
 * tuning, and Seat puts a driver into a newly placed car. Place repoints the fixture's `car` at
 * the newest car, so the order in which a test seats its drivers decides which one `car` means.
 */
#include "driving/ai/ai_trigger.h"
#include "driving/ai/drift_ai_control.h"
#include "driving/ai/pursuit_ai_control.h"
#include "driving/ai/race_ai_control.h"
#include "tests/driving/driving_test.h"

namespace game {
namespace {

using namespace Drosk::GameBalance;

class AiDriverTest : public DrivingTest {
 protected:
  // Waypoints are children of the route, at the given points. Their last number is the speed
  // limit, 14, which the test of a route's points relies on.
  AIPath& Route(const std::vector<Vec3>& points, bool looped = false) {
    RaceAIConfigAsset tuning;
    tuning.RaceAIConfig = {.ObstacleHitDistance = 25,
                           .ObstacleHitMask = LayerMask::Of(layer::kGravyGunObject),
                           .ChangeHorizontalOffsetSpeed = 6,
                           .MainHitDellayTime = 0.1f};
    return SceneObject::Create("Route").AddConfigured<AIPath>([&](AIPath& route) {
      route.LoopedPath = looped;
      route.AIConfigAsset = MakeAsset(tuning);
      for (const Vec3& point : points)
        route.Waypoints.push_back({route.Object().AddChild("Waypoint", point), 4, 4, 14});
    });
  }

  AIPath& Straight() { return Route({kZero, kForward * 50.f, kForward * 100.f, kForward * 150.f}); }

  // The driver returned sits in the car that `car` now refers to, until something else is placed.
  template <class Driver>
  Driver& Seat(Vec3 position = {}) {
    return Place(GameObjectType::CarRace, position).Object().Add<Driver>();
  }
};

TEST_F(AiDriverTest, ARoutePassesThroughItsWaypointsAndALoopWraps) {
  const std::vector<Vec3> square{kZero, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
  AIPath &loop = Route(square, true), &open = Route(square);
  // The looped route was created first, since the declarators above are evaluated from left to
  // right.
  EXPECT_EQ(*AIPath::FirstPath, Ref(loop));
  // Lengths are those of the straight lines between waypoints. The loop adds the side back to the
  // start, 30 + 10.
  EXPECT_EQ(loop.Length, 40);
  EXPECT_EQ(open.Length, 30);
  loop.Waypoints[0].SpeedLimit = 24;

  // 60 wraps to 20 on a loop of 40, which is the third corner.
  EXPECT_TRUE(Near(loop.GetRoutePoint(60).Position, square[2]));
  // 35 is halfway along the closing side. The position is on a Catmull-Rom curve through the
  // corners, which bulges outwards: z = (-10 + 9 * 0 + 9 * 0 - 10) / 16 = -1.25.
  EXPECT_TRUE(Near(loop.GetRoutePoint(35).Position, {5, 0, -1.25f}));
  EXPECT_TRUE(Near(loop.GetRoutePoint(35).Direction, kLeft, 0.02f));
  // Midway between the last waypoint's limit of 14 and the 24 set on the first.
  EXPECT_FLOAT_EQ(loop.GetRoutePoint(35).SpeedLimit, 19);
  // An open route stops at its last waypoint instead of wrapping, and has no direction there.
  EXPECT_TRUE(Near(open.GetRoutePoint(99).Position, square[3]));
  EXPECT_TRUE(Near(open.GetRoutePoint(99).Direction, kZero));
}

TEST_F(AiDriverTest, WithoutARouteOrTuningADriverSaysSoAndGivesUp) {
  // Removes the car afterwards, so that the next call starts with an empty road. The complaint
  // must come exactly once, though the driver has half a second in which to repeat it.
  const auto givesUp = [&](const char* complaint) {
    const RaceAIControl& ai = Seat<RaceAIControl>();
    RunFor(0.5);
    EXPECT_EQ(TakeErrors(complaint), 1);
    EXPECT_FALSE(ai.IsEnabled());
    EXPECT_LT(car->CurrentSpeed, 0.1f);
    car->Object().Destroy();
    RunFrames();
  };
  // This has to come first, while no route exists. The next route goes after 0.2 seconds, within
  // the half second of the run, so its driver loses it on the way.
  givesUp("AIPath not found");
  Route({kZero}).Object().Destroy(0.2f);
  givesUp("AIPath not found");
  Straight().AIConfigAsset = nullptr;
  givesUp("AIConfig not found");
}

TEST_F(AiDriverTest, StopsWithTheHandBrakeAtTheEndOfAnOpenRouteAndBoostsOnlyInAZone) {
  Straight();
  SceneObject& zone = SceneObject::Create("Zone");
  // The box reaches from z = 40 to z = 60. The car's position is its middle, so its nose enters
  // the zone while that is still short of 40.
  zone.Add<BoxCollider>(Vec3(20), kForward * 50.f).SetTrigger();
  // A certainty, so that the boost does not hang on chance.
  zone.Add<AITrigger>().BoostProbability = 1;
  const DriftAIControl& ai = Seat<DriftAIControl>();
  ASSERT_TRUE(RunUntil([&] { return car->InBoost; }));
  EXPECT_NEAR(car->Position().z, 38, 4);
  ASSERT_TRUE(RunUntil([&] { return !car->InBoost; }));
  EXPECT_NEAR(car->Position().z, 60, 5);

  ASSERT_TRUE(RunUntil([&] { return ai.Finished(); }, 15));
  RunFor(5);
  EXPECT_TRUE(ai.HandBrake());
  EXPECT_LT(car->CurrentSpeed, 0.1f);
}

TEST_F(AiDriverTest, ProgressOnALoopThatLiesWhollyBehindIsBounded) {
  // Shorter than a step of progress, so that every step lands on its start.
  Route({kZero, kForward * 0.25f}, true);
  // From z = 30 the route can't get ahead of the car, so progress that ran on until its point lay
  // ahead would not end.
  const RaceAIControl& ai = Seat<RaceAIControl>(kForward * 30.f);
  RunFrames(5);
  EXPECT_LT(ai.ProgressDistance, 5);
}

TEST_F(AiDriverTest, ARacerPassesASlowerCarAndPullsBackIn) {
  Straight();
  const CarController& slow = Place(CarStock, {-0.5f, 0, 25});
  // Hold must come before Seat, because it acts on the latest driver, which is still that of the
  // slow car.
  Hold({.throttle = 0.08f});
  const RaceAIControl& ai = Seat<RaceAIControl>();
  int knocks = 0;
  car->CollisionAction.ListenUnowned([&] { ++knocks; });
  ASSERT_TRUE(RunUntil([&] { return car->Position().z > slow.Position().z; }, 15));
  // The racer may pass on either side, so only the size of the offset counts.
  const float lane = std::abs(ai.CurrentHorizontalOffset);
  EXPECT_GT(lane, 2);
  RunFor(3);
  EXPECT_LT(std::abs(ai.CurrentHorizontalOffset), lane - 1);
  EXPECT_EQ(knocks, 0);
}

TEST_F(AiDriverTest, AStuckCarBacksUpAndIsResetWhenThatDoesNotHelp) {
  RunFor(6);
  Straight();
  const RaceAIControl& ai = Seat<RaceAIControl>();
  // The wall stands right in front of the nose, so backing up is the only way to move. That has to
  // be enough, without a reset.
  const Ref<SceneObject> wall = AddWall(2.3f);
  int resets = 0;
  car->ResetVehicleAction.ListenUnowned([&] { ++resets; });
  ASSERT_TRUE(RunUntil([&] { return ai.Reverse; }, 3));
  ASSERT_TRUE(RunUntil([&] { return !ai.Reverse; }, 3));
  EXPECT_LT(car->Position().z, -3);
  EXPECT_EQ(resets, 0);

  wall->Destroy();
  // On its roof the car can't free itself by reversing. It is lifted first so that it doesn't
  // start inside the road.
  car->Object().SetPose(car->Position() + kUp * 1.4f, Euler(0, 0, 180));
  EXPECT_TRUE(RunUntil([&] { return ai.Finished(); }, 30));
  EXPECT_EQ(resets, 1);
}

TEST_F(AiDriverTest, APursuerNeedsALineOfSightUnlessItsTargetIsNear) {
  // The body is kept here because the pursuers placed next take over `car`.
  const Ref<Body> target = Place(CarStock, kForward * 31.f).RB;
  const Ref<SceneObject> wall = AddWall(15);
  PursuitAIConfigAsset tuning;
  tuning.PursuitAIConfig = {.ObstacleHitMask = kRayLayers, .HitDellayTime = 0.5f};
  const auto seatPursuer = [&](Vec3 position) -> PursuitAIControl& {
    auto& ai = Seat<PursuitAIControl>(position);
    ai.AIConfigAsset = MakeAsset(tuning);
    ai.TargetRB = target;
    return ai;
  };
  // The wall stands between the first pursuer and the target 31 ahead of it. The second is 49 past
  // the target and looks the other way.
  const PursuitAIControl &hidden = seatPursuer(kZero), &beyond = seatPursuer(kForward * 80.f);
  RunFor(2);
  EXPECT_FALSE(hidden.InPursuit);
  EXPECT_TRUE(hidden.HandBrake());
  EXPECT_FALSE(beyond.InPursuit) << "it faces away";

  // The first now has a clear view over 51. The second still faces away but is only 29 from the
  // target, near enough to need no line of sight, while 31 was not.
  target->Object().SetPosition(kForward * 51.f);
  wall->Destroy();
  RunFor(1);
  EXPECT_TRUE(hidden.InPursuit);
  EXPECT_TRUE(beyond.InPursuit);

  // A pursuer whose target no longer exists has to stop by itself.
  target->Object().Destroy();
  RunFor(0.5);
  EXPECT_TRUE(hidden.HandBrake());
}

}  // namespace
}  // namespace game
