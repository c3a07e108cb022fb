/*
 * Puts AI pilots into ships in empty space, lets the simulation run and checks what they did: who
 * was shot down, where they flew, which state a behaviour is in. The fixture seats fighter pilots
 * on one shared patrol route and adds rocks as plain sphere colliders. Most checks give a time
 * limit or a tolerance instead of an exact path, while the avoidance test calls its behaviour by
 * hand to check one number.
 */
#include "combat/ai/dogfight_behaviours.h"
#include "combat/ai/obstacle_avoidance.h"
#include "combat/ai/travel_behaviours.h"
#include "combat/damage/damageable.h"
#include "combat/weapons/weapons.h"
#include "content/space/mission/ai_pilots.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "tests/combat/flying_test.h"

namespace content::space {
namespace {

class AiTest : public FlyingTest {
 protected:
  GameAgent& SeatFighterPilot(SceneObject& ship, const Asset<Team>& team) {
    return Seat(ship, [&](SceneObject& seat) -> GameAgent& { return AddFighterPilot(seat, "Pilot", team, route); });
  }

  void AddRock(Vec3 position, float radius) {
    Build([&](SceneObject& rock) { rock.Add<SphereCollider>(radius); }, position);
  }

  // Pilots seated by the fixture share this route, so a test that edits its waypoints changes the
  // patrol of each of them.
  PatrolRoute& route = AddRoute(scenes::Active(), "Route", kZero, 500);
};

TEST_F(AiTest, TwoSidesLeftAloneAmongRocksShootEachOtherDown) {
  Refs<Vehicle> fleet, raiders;
  for (const float x : {-200.f, -100.f, 0.f, 100.f, 200.f}) {
    fleet.push_back(SeatFighterPilot(Launch(ships::BuildJackal, {x, 0, -400}), teams::Fleet()).Vehicle());
    raiders.push_back(SeatFighterPilot(Launch(ships::BuildJackal, {x, 30, 400}), teams::Raiders()).Vehicle());
    // The five rocks lie on a slanted line between the two sides, from {-400, -50, -100} to {400,
    // 50, 100}.
    AddRock({2 * x, x / 4, x / 2}, 40);
  }
  RunFor(180);
  const auto losses = [](const Refs<Vehicle>& side) {
    return std::ranges::count_if(side, [](Ref<Vehicle> ship) { return ship->Destroyed(); });
  };
  EXPECT_GE(losses(fleet), 1);
  EXPECT_GE(losses(raiders), 1);
  // Five of the ten ships must fall, so one loss on each side is not enough.
  EXPECT_GE(losses(fleet) + losses(raiders), 5);
}

TEST_F(AiTest, APatrolRoundsItsRouteAndTheRocksOnIt) {
  SceneObject& ship = Launch(ships::BuildJackal);
  const auto& patrol = *SeatFighterPilot(ship, teams::Raiders()).Get<SpaceshipPatrolBehaviour>();
  // A rock of radius 45 sits at the middle of each of the first five legs, so the route needs at
  // least six waypoints.
  for (int leg = 0; leg < 5; ++leg)
    AddRock(Lerp(route.waypoints[leg]->Position(), route.waypoints[leg + 1]->Position(), 0.5f), 45);
  const Tally crashes(ship.Get<Health>()->onCollisionEnter);
  // Index 5 is awaited first, so that the 0 that follows means the patrol has come round and not
  // that it has yet to set out.
  EXPECT_TRUE(RunUntil([&] { return patrol.PatrolTargetIndex() == 5; }, 120));
  EXPECT_TRUE(RunUntil([&] { return patrol.PatrolTargetIndex() == 0; }, 30));
  EXPECT_EQ(*crashes, 0);
}

TEST_F(AiTest, AWingmanKeepsStationAndPatrolsOnceItsLeaderIsGone) {
  constexpr Vec3 kOffset{50, 0, 0};
  SceneObject& leader = Ship(teams::Fleet(), kZero, {}, {0, 0, 60});
  SceneObject& ship = Launch(ships::BuildEscort, {300, 80, -200});
  GameAgent& pilot =
      Seat(ship, [&](SceneObject& seat) -> GameAgent& { return AddWingman(seat, "Wing", kOffset, route); });
  pilot.Get<SpaceshipFormationBehaviour>()->formationTarget = leader;
  RunFor(25);
  // The leader coasts at 60 a second, so after 25 s it is near z = 1500 and the wingman's station
  // near {50, 0, 1500}.
  EXPECT_TRUE(Near(ship.Position(), leader.Position() + kOffset, 15));
  EXPECT_LT(Angle(ship.Forward(), kForward), 5);

  leader.Destroy();
  // The wingman starts some 1500 from the origin, so getting within 700 takes a real flight back
  // towards the route.
  EXPECT_TRUE(RunUntil([&] { return Length(ship.Position()) < 700; }, 30));
}

TEST_F(AiTest, AFighterEvadesInFullAfterAnAttackAndCeasesFireWithoutATarget) {
  using enum SpaceshipCombatBehaviour::CombatState;
  SceneObject& quarry = Ship(teams::Fleet(), {0, 0, 400}, {}, {0, 0, 78});
  SceneObject& ship = Launch(ships::BuildJackal);
  auto& combat = *SeatFighterPilot(ship, teams::Raiders()).Get<SpaceshipCombatBehaviour>();
  // With both limits at 1 the evasion lasts exactly one second, which the time limits below rely
  // on.
  combat.minEvadeTime = combat.maxEvadeTime = 1;
  ASSERT_TRUE(RunUntil([&] { return combat.CurrentCombatState() == Evading; }, 0.1));
  ASSERT_TRUE(RunUntil([&] { return combat.CurrentCombatState() == Attacking; }, 1.2));
  ASSERT_TRUE(RunUntil([&] { return combat.CurrentCombatState() == Evading; }, 15));
  // The second evasion follows a real attack. Looking 0.9 s into it, just short of its one second,
  // catches one that is cut off early.
  RunFor(0.9);
  EXPECT_EQ(combat.CurrentCombatState(), Evading);

  // With nothing else to do, no other behaviour takes over and stops this one.
  route.waypoints.clear();
  quarry.SetPosition(ship.Position() + kForward * 300.f);
  // The trigger must be held before the target goes, or the last check would pass without proving
  // anything.
  ASSERT_TRUE(RunUntil([&] { return TriggersOf(ship).IsTriggering(0); }, 20));
  quarry.Destroy();
  RunFrames(4);
  EXPECT_FALSE(TriggersOf(ship).IsTriggering(0));
}

TEST_F(AiTest, TheFlagshipTurnsBroadsideAndItsTurretsHit) {
  SceneObject& quarry = Ship(teams::Fleet(), {0, 20, 1000});
  quarry.Get<Damageable>()->SetHealthCapacity(1e6f);
  // The last check measures the loss from a full 1e6, so the hull is refilled after its capacity
  // is raised. That much health also keeps the target alive through 80 s of fire.
  quarry.Get<Damageable>()->Restore();
  SceneObject& ship = Launch(ships::BuildDreadmaw);
  Seat(ship, [&](SceneObject& seat) -> GameAgent& { return AddCaptain(seat, "Captain", teams::Raiders(), route); });
  RunFor(80);
  // Broadside means that the target lies 65 to 115 degrees off the bow.
  EXPECT_NEAR(Angle(ship.Forward(), quarry.Position() - ship.Position()), 90, 25);
  EXPECT_GE(
      std::ranges::count_if(ship.Get<Weapons>()->Turrets(), [](auto turret) { return turret->FiringAngle() < 5; }), 3);
  EXPECT_LT(HullOf(quarry), 1e6f - 1000);
}

TEST_F(AiTest, AWallIsRatedByItsTimeToImpactAndThenForgotten) {
  SceneObject& ship = Launch(ships::BuildJackal);
  SceneObject& wall = Build([](SceneObject& root) { root.Add<BoxCollider>(Vec3{100, 100, 2}); }, {0, 0, 21});
  auto& avoidance = ship.Add<ObstacleAvoidanceBehaviour>();
  avoidance.obstacleSphereCasts = {{1}};
  avoidance.SetVehicle(ship.Get<Vehicle>());
  ship.Get<Body>()->SetVelocity({0, 0, 10});
  EXPECT_TRUE(avoidance.BehaviourUpdate());
  // The wall is 2 thick and centred at z = 21, so its near face is at 20. At 10 a second that is
  // two seconds away, which rates 0.5.
  EXPECT_NEAR(avoidance.ObstacleAvoidanceStrength(), 0.5f, 0.01f);

  wall.Destroy();
  ship.Get<Engines>()->controlsDisabled = true;
  RunFor(3.1);
  EXPECT_FALSE(avoidance.BehaviourUpdate());
  // The list still has its one entry, though it no longer calls for avoidance.
  EXPECT_EQ(Count(avoidance.ObstacleDataList()), 1);
}

TEST_F(AiTest, ASelectorReportsABehaviourThatUpdatesItself) {
  SeatFighterPilot(Launch(ships::BuildJackal), teams::Raiders()).Get<SpaceshipPatrolBehaviour>()->updateEveryFrame =
      true;
  RunFrames();
  EXPECT_EQ(TakeErrors("is set to 'Update Every Frame'"), 1);
}

}  // namespace

}  // namespace content::space
