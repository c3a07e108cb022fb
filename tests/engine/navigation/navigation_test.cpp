#include "engine/navigation/navigation_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/terrain.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

constexpr Bounds kHouse{{0, 2, 0}, {5, 2, 4}};
constexpr Vec3 kRoof{0, 4, 0};

class NavigationTest : public WorldTest {
 protected:
  SceneObject& BuildMap(const Recipe& scenery) {
    SceneObject& map = Build([&](SceneObject& root) {
      scenery(root);
      root.Add<NavigationMesh>().area = {{}, {40, 20, 40}};
    });
    RunFrames();
    return map;
  }

  SceneObject& BuildYard() {
    return BuildMap([](SceneObject& yard) {
      yard.AddChild("Ground").Add<BoxCollider>(Vec3{60, 1, 60}, Vec3{0, -0.5f, 0});
      yard.AddChild("House").Add<BoxCollider>(kHouse.Size(), kHouse.center);
      yard.AddChild("Trigger", {20, 1, 0}).Add<BoxCollider>(Vec3(2)).SetTrigger();
      SceneObject& crate = yard.AddChild("Crate", {20, 1, 5});
      crate.Add<BoxCollider>(Vec3(2));
      crate.Add<Body>(BodySettings{.kinematic = true});
    });
  }

  NavigationAgent& AddAgent(Vec3 position) {
    return *Build([](SceneObject& root) { root.Add<NavigationAgent>(); }, position).Get<NavigationAgent>();
  }
};

TEST_F(NavigationTest, PathsGoRoundFixedSolidsOnlyAndSayHowFarTheyGet) {
  BuildYard();
  struct Case {
    Vec3 from, to;
    PathStatus status;
    bool bends;
  };
  for (const Case& path : {Case{{0, 0, -10}, {0, 0, 10}, PathStatus::Complete, true},
                           Case{{20, 0, -25}, {20, 0, 25}, PathStatus::Complete, false},
                           Case{{0, 0, -10}, kRoof, PathStatus::Partial, false},
                           Case{{0, 0, -10}, {0, 0, 38}, PathStatus::Invalid, false}}) {
    const NavigationPath found = navigation::FindPath(path.from, path.to);
    EXPECT_EQ(found.status, path.status) << path.to.z;
    EXPECT_EQ(navigation::CanReach(path.from, path.to), path.status == PathStatus::Complete);
    if (path.status == PathStatus::Complete) {
      EXPECT_EQ(found.corners.size() > 2, path.bends) << path.to.z;
    }
  }
  EXPECT_TRUE(Near(navigation::Sample({10, 2.5f, 10}, 3).value(), {10, 0, 10}, 0.2f));
  EXPECT_FALSE(navigation::Sample({10, 4, 10}, 3));
}

TEST_F(NavigationTest, AgentsGetRoundAHouseToAMovingTargetWithoutPilingUp) {
  BuildYard();
  std::vector<NavigationAgent*> agents;
  for (int i = 0; i < 12; ++i) agents.push_back(&AddAgent({i % 4 - 2.f, 0, -12.f - i / 4}));
  Vec3 target{-8, 0, 10};
  for (int frame = 0; frame < 20 * 60; ++frame) {
    target = MoveTowards(target, {3, 0, 10}, 0.03f);
    for (NavigationAgent* agent : agents) {
      ASSERT_TRUE(agent->SetDestination(target));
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
  agent.SetDestination({0, 0, 20});
  RunFor(3);
  EXPECT_EQ(agent.Status(), PathStatus::Partial);
  EXPECT_NEAR(agent.Position().y, kRoof.y, 0.01);

  yard.Destroy();
  RunFrames(2);
  EXPECT_FALSE(agent.IsOnMesh());
}

}  // namespace
}  // namespace engine
