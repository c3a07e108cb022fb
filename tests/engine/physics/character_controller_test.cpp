/*
 * Drives a character through small built scenes and compares where it ends up with values worked
 * out from the sizes of the obstacles. The walker is placed, usually with StandAt, which also lets
 * it settle; Walk then moves it frame by frame, or a test calls Move itself. Resting positions
 * keep a gap of 0.02 to whatever stops the walker, which is why that figure recurs.
 */
#include "engine/physics/character_controller.h"

#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

class CharacterControllerTest : public WorldTest {
 protected:
  // The offset is half of the 1.8 height, so the object's position is where the feet are.
  CharacterController& walker = ObjectAt({0, 0.1f, 0}).Add<CharacterController>(0.3f, 1.8f, kUp * 0.9f);

  // Gives the number of frames spent off the ground.
  int Walk(Vec3 velocity, float seconds) {
    int airborne = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames();
      // The added 2 m/s downwards presses the walker onto the ground, so that a frame without
      // ground below it counts as airborne.
      airborne += !walker.Move((velocity + kDown * 2.f) / 60.f).below;
    }
    return airborne;
  }
  void StandAt(Vec3 position) {
    walker.Object().SetPosition(position);
    Walk(kZero, 0.2f);
  }
};

TEST_F(CharacterControllerTest, ClimbsAndDescendsStairsButNotALedge) {
  Floor();
  for (int step = 1; step <= 8; ++step) Block({0, 0, 11 + step * 0.3f}, {2, step * 0.5f, 20});
  // The eight steps rise 0.25 each, up to 2.0, while this ledge is 0.35 high and must stop the
  // walker: its face at z = 1, less the radius 0.3 and the gap 0.02, gives 0.68.
  Block({10, 0, 2}, {2, 0.7f, 2});
  for (const float speed : {0.5f, 4.f, 12.f}) {
    StandAt(kZero);
    EXPECT_EQ(Walk(kForward * speed, 6 / speed), 0) << speed;
    EXPECT_TRUE(Near(walker.Position(), {0, 2.02f, 6}, 0.3f)) << speed;
    EXPECT_EQ(Walk(kBack * speed, 6 / speed), 0) << speed;
    EXPECT_NEAR(walker.Position().y, 0.02, 0.005);

    StandAt({10, 0, 0});
    Walk(kForward * speed, 3);
    EXPECT_TRUE(Near(walker.Position(), {10, 0.02f, 0.68f}, 0.02f)) << speed;
  }
}

TEST_F(CharacterControllerTest, WalksUpAndStandsOnGentleSlopesAndIsStoppedBySteepOnes) {
  Floor();
  Block({0, 0, 3}, {4, 0.1f, 40}, {-40, 0, 0});
  Block({10, 0, 3}, {4, 0.1f, 40}, {-50, 0, 0});
  StandAt(kZero);
  EXPECT_EQ(Walk(kForward * 4.f, 2), 0);
  EXPECT_NEAR(walker.Position().z, 8, 0.05);
  const Vec3 onSlope = walker.Position();
  Walk(kZero, 1);
  EXPECT_TRUE(Near(walker.Position(), onSlope));

  StandAt({10, 0, 0});
  Walk(kForward * 4.f, 3);
  EXPECT_LT(walker.Position().y, 0.05);
  EXPECT_TRUE(walker.Touch().sides);
  StandAt({10, 4, 5});
  Walk(kZero, 5);
  EXPECT_LT(walker.Position().y, 0.05);
}

TEST_F(CharacterControllerTest, SlidesAlongWallsAndRestsInCornersWithoutJitter) {
  Floor();
  for (int panel = 0; panel < 10; ++panel) Block({1, 1, panel * 2.f}, {0.02f, 4, 2});
  Block({0, 1, 15}, {20, 4, 0.02f}, {0, 30, 0});
  StandAt(kZero);
  Walk({4, 0, 4}, 0.5f);
  for (int frame = 0; frame < 120; ++frame) {
    // 0.01 s is 0.6 of a frame, so the loop in Walk runs once and the velocity is checked after
    // each single move.
    Walk({4, 0, 4}, 0.01f);
    ASSERT_TRUE(Near(walker.Velocity(), kForward * 4.f, 0.02f)) << frame;
  }
  Walk({4, 0, 4}, 2);
  const Vec3 corner = walker.Position();
  // A speed of 500 is over 8 m a frame on each axis, far more than the walls are thick.
  for (const float speed : {4.f, 500.f}) {
    Walk({speed, 0, speed}, 0.2f);
    EXPECT_TRUE(Near(walker.Position(), corner));
  }
}

TEST_F(CharacterControllerTest, CrossesHillsWithoutLeavingTheGround) {
  const Terrain& hills = Hills([](Vec2 place) { return 3 * std::sin(place.x / 6) * std::cos(place.y / 7); });
  StandAt({-40, hills.HeightAt({-40, 0, -30}), -30});
  EXPECT_EQ(Walk({8, 0, 6}, 10), 0);
  EXPECT_TRUE(Near(walker.Position(), {40, hills.HeightAt({40, 0, 30}), 30}, 0.3f));
}

TEST_F(CharacterControllerTest, LeavesOverlapsBumpsItsHeadAndEntersTriggers) {
  Floor();
  Block({0, 3, 0});
  const Witness& witness = Block({0, 1, 0}).SetTrigger().Object().Add<Witness>();
  StandAt({0, -0.6f, 0});
  EXPECT_NEAR(walker.Position().y, 0.02, 0.002);
  EXPECT_EQ(Count(witness.entered), 1);
  EXPECT_TRUE(walker.Move(kUp * 5.f).above);
  // The block's underside is at 2.5, and 2.5 - 0.02 - 1.8 = 0.68. With height 1 the centre stays
  // at 0.9, so the top is at 1.4 and the result 1.08.
  EXPECT_NEAR(walker.Position().y, 0.68, 0.002);
  walker.SetHeight(1);
  walker.Move(kUp * 5.f);
  EXPECT_NEAR(walker.Position().y, 1.08, 0.002);
}

TEST_F(CharacterControllerTest, MeetsWhatWasJustPutInItsWayAndPassesThroughLayersThatItDoesNotMeet) {
  constexpr int kWalkerLayer = 5, kApartLayer = 7;
  physics::SetLayersCollide(kWalkerLayer, kApartLayer, false);
  walker.Object().SetLayer(kWalkerLayer);
  Floor();
  Body& met = Crate({0, 0.5f, 10});
  Body& apart = Crate({3, 0.5f, 10});
  apart.Object().SetLayer(kApartLayer);
  Walk(kZero, 1);
  // Moved by the game just before the walk, each where it has never been looked for.
  met.Object().SetPosition({0, 0.5f, 3});
  apart.Object().SetPosition({3, 0.5f, 3});
  // No frame runs between moving the crates and this move. The crate's face is now at z = 2.5,
  // less the radius 0.3.
  walker.Move(kForward * 4.f);
  EXPECT_NEAR(walker.Position().z, 2.2, 0.05);
  walker.Object().SetPosition({3, 0.02f, 0});
  walker.Move(kForward * 6.f);
  EXPECT_NEAR(walker.Position().z, 6, 0.05);
  const std::optional<RayHit> hit = physics::CastRay({{3, 5, 3}, kDown}, kInfinity, {LayerMask::Of(kApartLayer)});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, Ref(apart));
  EXPECT_NEAR(hit->distance, 4, 0.01);
}

}  // namespace
}  // namespace engine
