/*
 * Checks walking, falling, crouching and looking on the fixture's player. Key events or direct
 * calls start a motion, frames run, and the test reads the position, velocity, crouch state or
 * camera pitch that results.
 */
#include "player/movement/movement.h"

#include "engine/input/input_events.h"
#include "player/movement/camera_look.h"
#include "player/movement/crouching_input.h"
#include "tests/player/player_test.h"

namespace game {
namespace {

using MovementTest = PlayerTest;

TEST_F(MovementTest, SlowMotionDoesNotSlowWalking) {
  const Movement& movement = *player->Get<Movement>();
  input::Push(KeyEvent{Key::W, true});
  RunFor(1);
  for (const float scale : {1.f, 0.1f}) {
    clocks::SetScale(scale);
    // The start is taken anew for each scale, and one second at walking speed covers speedWalking
    // units, so both passes expect the same distance.
    const Vec3 before = player->Position();
    RunFor(1);
    EXPECT_TRUE(Near(player->Position() - before, kForward * movement.speedWalking, 0.05f)) << scale;
  }
}

TEST_F(MovementTest, AFallFromALedgeStartsFromRestWhateverCameBefore) {
  // The top of this block is at 2.5 + 2.5 = 5. The drop from 30 builds up a speed that must be
  // gone when the player later walks off the edge.
  AddBlock({0, 2.5f, 0}, {2, 5, 2});
  player->Object().SetPosition({0, 30, 0});
  const Movement& movement = *player->Get<Movement>();
  RunFor(3);
  ASSERT_NEAR(player->Position().y, 5, 0.05f);
  input::Push(KeyEvent{Key::W, true});
  ASSERT_TRUE(RunUntil([&] { return !movement.IsGrounded(); }));
  RunFrames(2);
  EXPECT_GT(movement.GetVelocity().y, -1);
}

TEST_F(MovementTest, StandingUpWaitsForHeadRoomAndCrouchingCancelsIt) {
  player->Get<CrouchingInput>()->SetEnabled(false);
  Movement& movement = *player->Get<Movement>();
  for (const bool crouchesAgain : {true, false}) {
    movement.TryCrouch(true);
    SceneObject& ceiling = AddBlock({0, 1.7f, 0}, {4, 0.4f, 4});
    movement.TryCrouch(false);
    // A repeated request to stand has to leave the first one waiting. It is carried out once the
    // ceiling, which hangs from 1.5 to 1.9, is gone, unless a new crouch cancels it.
    movement.TryCrouch(false);
    RunFor(0.2);
    EXPECT_TRUE(movement.IsCrouching());
    if (crouchesAgain) movement.TryCrouch(true);
    ceiling.Destroy();
    RunFor(0.2);
    EXPECT_EQ(movement.IsCrouching(), crouchesAgain);
  }
}

TEST_F(MovementTest, NoSwipeFlipsTheView) {
  CameraLook& look = *player->GetInChildren<CameraLook>();
  for (const bool smooth : {false, true}) {
    look.smooth = smooth;
    for (const float swipe : {1000.f, 1500.f, -1000.f, -1700.f}) {
      player->OnLook({0, swipe});
      RunFrames();
      player->OnLook(Vec2());
      RunFor(0.5);
      // DeltaAngle gives a signed pitch, so 350 degrees would count as -10 and compare with the
      // clamp.
      EXPECT_NEAR(DeltaAngle(0, look.Object().LocalAngles().x), swipe > 0 ? look.yClamp.x : look.yClamp.y, 0.1f)
          << swipe;
    }
  }
}

}  // namespace
}  // namespace game
