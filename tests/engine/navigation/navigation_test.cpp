/*
 * Checks path queries and walking agents against a small world whose navigation mesh is made along
 * with the map. A test puts up the map first and lets a frame pass before it asks for paths or
 * sets agents off. Things built later stand beside the map, and the same query with and without
 * them shows whether the mesh took account of them. A straight path has just its two ends as
 * corners, so more than two means a detour.
 */
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/terrain.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

// Bounds hold a centre and half sizes, so the house fills x from -5 to 5, y from 0 to 4 and z from
// -4 to 4, which puts its top at the height of the roof point.
constexpr Bounds kHouse{{0, 2, 0}, {5, 2, 4}};
constexpr Vec3 kRoof{0, 4, 0};

class NavigationTest : public WorldTest {
 protected:
  SceneObject& BuildMap(const Recipe& scenery) {
    SceneObject& map = Build([&](SceneObject& root) {
      scenery(root);
      // The area reaches 40 m from the origin, beyond the 30 m that the yard's ground covers, so a
      // point such as z = 38 is inside the area with nothing to stand on.
      root.Add<NavigationMesh>().area = {{}, {40, 20, 40}};
    });
    RunFrames();
    return map;
  }

  SceneObject& BuildYard() {
    return BuildMap([](SceneObject& yard) {
      yard.AddChild("Ground").Add<BoxCollider>(Vec3{60, 1, 60}, Vec3{0, -0.5f, 0});
      yard.AddChild("House").Add<BoxCollider>(kHouse.Size(), kHouse.center);
      // The trigger lies across the line x = 20 and the kinematic crate across x = -20. The first
      // must leave a path straight and the second must bend it.
      yard.AddChild("Trigger", {20, 1, 0}).Add<BoxCollider>(Vec3(2)).SetTrigger();
      SceneObject& crate = yard.AddChild("Crate", {-20, 1, 5});
      crate.Add<BoxCollider>(Vec3(2));
      crate.Add<Body>(BodySettings{.kinematic = true});
    });
  }

  NavigationAgent& AddAgent(Vec3 position) {
    return *Build([](SceneObject& root) { root.Add<NavigationAgent>(); }, position).Get<NavigationAgent>();
  }
};

TEST_F(NavigationTest, PathsGoRoundSolidsAndSayHowFarTheyGet) {
  BuildYard();
  struct Case {
    Vec3 from, to;
    PathStatus status;
    bool bends;
  };
  // The house blocks the first line, and its roof can be approached but not reached, hence
  // Partial. The last goal is off the ground, hence Invalid.
  for (const Case& path : {Case{{0, 0, -10}, {0, 0, 10}, PathStatus::Complete, true},
                           Case{{20, 0, -25}, {20, 0, 25}, PathStatus::Complete, false},
                           Case{{-20, 0, -25}, {-20, 0, 25}, PathStatus::Complete, true},
                           Case{{0, 0, -10}, kRoof, PathStatus::Partial, false},
                           Case{{0, 0, -10}, {0, 0, 38}, PathStatus::Invalid, false}}) {
    const NavigationPath found = navigation::FindPath(path.from, path.to);
    EXPECT_EQ(found.status, path.status) << path.to.z;
    EXPECT_EQ(navigation::CanReach(path.from, path.to), path.status == PathStatus::Complete);
    if (path.status == PathStatus::Complete) {
      EXPECT_EQ(found.corners.size() > 2, path.bends) << path.to.z;
    }
  }
  // The point is 2.5 m above the ground, within the search distance of 3; from 4 m up the same
  // distance finds nothing.
  EXPECT_TRUE(Near(navigation::Sample({10, 2.5f, 10}, 3).value(), {10, 0, 10}, 0.2f));
  EXPECT_FALSE(navigation::Sample({10, 4, 10}, 3));
}

TEST_F(NavigationTest, AgentsGetRoundAHouseToAMovingTargetWithoutPilingUp) {
  BuildYard();
  std::vector<NavigationAgent*> agents;
  // Integer division makes three rows of four: agent 7 gets x = 3 - 2 = 1 and z = -12 - 1 = -13.
  for (int i = 0; i < 12; ++i) agents.push_back(&AddAgent({i % 4 - 2.f, 0, -12.f - i / 4}));
  Vec3 target{-8, 0, 10};
  for (int frame = 0; frame < 20 * 60; ++frame) {
    // The target covers 11 m at 0.03 m a frame, about 367 frames, and stands still for the rest of
    // the 1200 so that the crowd can settle.
    target = MoveTowards(target, {3, 0, 10}, 0.03f);
    for (NavigationAgent* agent : agents) {
      ASSERT_TRUE(agent->SetDestination(target));
      // An agent's position is at its feet, on the lower edge of the house's bounds, so a point
      // one metre up is tested.
      ASSERT_FALSE(kHouse.Contains(agent->Position() + kUp));
    }
    RunFrames();
  }
  for (const NavigationAgent* agent : agents) {
    EXPECT_LT(Distance(agent->Position(), target), 4.5f);
    EXPECT_EQ(agent->Velocity(), kZero);
    for (const NavigationAgent* other : agents) {
      EXPECT_TRUE(other == agent || Distance(agent->Position(), other->Position()) > 0.7f);
    }
  }
}

// One that stands by is let be while nothing near it changes, which must not keep it from backing out of one that is
// put down on it, however long it has stood.
TEST_F(NavigationTest, AStandingAgentGivesWayHoweverLongItHasStood) {
  BuildYard();
  NavigationAgent& bystander = AddAgent({-10, 0, 0});
  NavigationAgent& neighbour = AddAgent({-10, 0, 2});
  RunFor(2);
  const Vec3 stood = bystander.Position();
  EXPECT_EQ(neighbour.Position(), Vec3(-10, 0, 2));

  const NavigationAgent& newcomer = AddAgent({-10.1f, 0, 0});
  RunFor(1);
  EXPECT_GT(Distance(bystander.Position(), newcomer.Position()), 0.8f);
  EXPECT_GT(Distance(bystander.Position(), stood), 0.2f) << "both make room";
  EXPECT_EQ(neighbour.Position(), Vec3(-10, 0, 2));
}

TEST_F(NavigationTest, AnAgentKeepsItsFeetOnRollingGroundAndStopsShort) {
  const auto hills = MakeAsset(TerrainData::Shaped({60, 60}, 61, [](Vec2 at) { return 2 * std::sin(at.x / 6); }));
  const Ref<Terrain> terrain = BuildMap([&](SceneObject& map) {
                                 map.AddChild("Hills", {-30, 0, -30}).Add<Terrain>(hills);
                               }).GetInChildren<Terrain>();
  const auto onGround = [&](Vec3 point) { return Vec3{point.x, terrain->HeightAt(point), point.z}; };
  NavigationAgent& agent = AddAgent(onGround({-20, 0, 0}));
  agent.stoppingDistance = 2;
  agent.SetDestination(onGround({20, 0, 3}));
  for (int frame = 0; frame < 14 * 60; ++frame) {
    RunFrames();
    ASSERT_TRUE(Near(agent.Position(), onGround(agent.Position()), 0.04f));
  }
  EXPECT_NEAR(agent.RemainingDistance(), 2, 0.3);
}

TEST_F(NavigationTest, OffTheMeshAnAgentDoesNothingUntilItIsWarpedOntoIt) {
  SceneObject& yard = BuildYard();
  NavigationAgent& agent = AddAgent({10, 9, 10});
  EXPECT_FALSE(agent.SetDestination({20, 0, 20}));
  EXPECT_FALSE(agent.Warp({100, 0, 0}));
  RunFrames(5);
  EXPECT_TRUE(Near(agent.Position(), {10, 9, 10}));

  EXPECT_TRUE(agent.Warp(kRoof));
  // No way leads down from the roof, so the path is Partial and the agent must end at roof height
  // rather than drop off the edge.
  agent.SetDestination({0, 0, 20});
  RunFor(3);
  EXPECT_EQ(agent.Status(), PathStatus::Partial);
  EXPECT_NEAR(agent.Position().y, kRoof.y, 0.01);

  // The mesh goes with the yard, while the agent, built as an object of its own, lives on and has
  // to notice.
  yard.Destroy();
  RunFrames(2);
  EXPECT_FALSE(agent.IsOnMesh());
}

// What is built, parked or dropped after the bake, as the carving layers see it.
struct Placed {
  const char* what;
  Recipe recipe;
  bool cuts;
};

TEST_F(NavigationTest, WhatComesToRestAfterTheBakeCutsTheMeshAndWhatGoesMendsIt) {
  constexpr int kLoose = 21;
  const auto wall = [](SceneObject& root) { root.Add<BoxCollider>(Vec3{6, 3, 0.3f}, kUp * 1.5f); };
  const auto withBody = [=](BodySettings body) {
    // Captures by value, because the recipe is run after withBody has returned and its parameter
    // is gone.
    return [=](SceneObject& root) {
      wall(root);
      root.Add<Body>(body);
    };
  };
  const Placed cases[] = {
      {"a wall", wall, true},
      {"a piece at rest", withBody({.kinematic = true}), true},
      {"a trigger",
       [](SceneObject& root) {
         root.Add<BoxCollider>(Vec3{6, 3, 1}, kUp * 1.5f).SetTrigger();
       },
       false},
      {"a wall on another layer",
       [=](SceneObject& root) {
         root.SetLayer(kLoose);
         wall(root);
       },
       false},
      {"a prop that has yet to settle", withBody({.mass = 50}), false},
  };
  BuildYard();
  const Vec3 from{10, 0, -10}, to{10, 0, 10};
  for (const Placed& placed : cases) {
    SceneObject& thing = Build(placed.recipe, {10, 0.05f, 0});
    RunFrames(2);
    EXPECT_EQ(navigation::FindPath(from, to).corners.size() > 2, placed.cuts) << placed.what;
    thing.Destroy();
    RunFrames(3);  // it goes at the end of the first
    EXPECT_EQ(navigation::FindPath(from, to).corners.size(), 2u) << placed.what;
  }
}

TEST_F(NavigationTest, APropCutsOnlyOnceItRestsAndAMovedWallOnlyWhereItStops) {
  BuildYard();
  SceneObject& prop = Build(
      [](SceneObject& root) {
        root.Add<BoxCollider>(Vec3{6, 2, 0.5f});
        root.Add<Body>(BodySettings{.mass = 50});
      },
      {10, 3, 0});
  const auto bends = [](Vec3 from, Vec3 to) { return navigation::FindPath(from, to).corners.size() > 2; };
  EXPECT_FALSE(bends({10, 0, -10}, {10, 0, 10}));
  ASSERT_TRUE(RunUntil([&] { return prop.Get<Body>()->IsAsleep(); }));
  RunFrames(2);
  EXPECT_TRUE(bends({10, 0, -10}, {10, 0, 10}));
  prop.Get<Body>()->AddVelocity({0, 3, 0});
  RunFrames(2);
  EXPECT_FALSE(bends({10, 0, -10}, {10, 0, 10}));

  SceneObject& door = Build(
      [](SceneObject& root) {
        root.Add<BoxCollider>(Vec3{6, 3, 0.3f}, kUp * 1.5f);
      },
      {-10, 0, 10});
  RunFrames(2);
  for (int frame = 1; frame < 30; ++frame) {
    // Half a metre a frame takes the door from z = 10 to 10 - 29 * 0.5 = -4.5. The first move is
    // exempt below, as the cut where it stood may still be there.
    door.SetPosition({-10, 0, 10.f - frame * 0.5f});
    RunFrames();
    // While it swings it is left out, which spares a bake on every frame.
    EXPECT_TRUE(frame == 1 || !bends({-10, 0, 20}, {-10, 0, 5})) << frame;
  }
  RunFrames(2);
  // The first line crosses z = 10, which the door has left, and the second z = -4.5, where it now
  // stands.
  EXPECT_FALSE(bends({-10, 0, 20}, {-10, 0, 5}));
  EXPECT_TRUE(bends({-10, 0, 0}, {-10, 0, -10}));
}

TEST_F(NavigationTest, WhatIsBuiltCanAlsoBeWalkedOn) {
  BuildYard();
  // A low stage, which can be stepped onto.
  const Vec3 onTop{12, 0.4f, 12};
  // Before the stage is built the same point finds the ground. The margin of 0.15 is well below
  // the stage's height of 0.4, so the two levels cannot be confused.
  EXPECT_NEAR(navigation::Sample(onTop, 1).value().y, 0, 0.15f);
  Build([](SceneObject& root) { root.Add<BoxCollider>(Vec3{5, 0.4f, 5}, kUp * 0.2f); }, {12, 0, 12});
  RunFrames(2);
  const NavigationPath path = navigation::FindPath({12, 0, -5}, onTop);
  EXPECT_EQ(path.status, PathStatus::Complete);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_NEAR(path.corners.back().y, onTop.y, 0.15f);
}

TEST_F(NavigationTest, FourWallsMakeAnIslandUntilOneIsTakenAway) {
  BuildYard();
  std::vector<SceneObject*> walls;
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    const Quat rotation = Euler(0, turn, 0);
    walls.push_back(&Build(
        [&](SceneObject& root) {
          root.SetRotation(rotation);
          // The wall's centre is 2.5 m ahead of the object's origin and turns with it, so the four
          // quarter turns close a square of 5 m around {12, 0, -12}.
          root.Add<BoxCollider>(Vec3{5, 3, 0.3f}, Vec3{0, 1.5f, 2.5f});
        },
        {12, 0, -12}));
  }
  RunFrames(3);
  EXPECT_FALSE(navigation::CanReach({12, 0, -12}, {0, 0, -12}));
  EXPECT_EQ(navigation::FindPath({12, 0, -12}, {0, 0, -12}).status, PathStatus::Partial);
  walls[1]->Destroy();
  RunFrames(3);
  EXPECT_TRUE(navigation::CanReach({12, 0, -12}, {0, 0, -12}));
}

TEST_F(NavigationTest, AnAgentGoesRoundAWallThatIsBuiltInItsWay) {
  BuildYard();
  NavigationAgent& agent = AddAgent({10, 0, -15});
  agent.SetDestination({10, 0, 15});
  RunFor(1.5);
  const Bounds wall{{10, 1.5f, 0}, {4, 1.5f, 0.15f}};
  Build([&](SceneObject& root) { root.Add<BoxCollider>(wall.Size(), wall.center); });
  for (int frame = 0; frame < 12 * 60 && Distance(agent.Position(), {10, 0, 15}) > 0.1f; ++frame) {
    RunFrames();
    const Vec3 waist = agent.Position() + kUp;
    // The wall is widened by 0.3 m in x and z to allow for the agent's girth: while it passes the
    // wall, its middle must stay out of z from -0.45 to 0.45.
    ASSERT_FALSE(Bounds(wall.center, wall.extents + Vec3{0.3f, 0, 0.3f}).Contains(waist))
        << frame << " " << waist.x << " " << waist.z;
  }
  EXPECT_LT(Distance(agent.Position(), {10, 0, 15}), 0.1f);
}

}  // namespace
}  // namespace engine
