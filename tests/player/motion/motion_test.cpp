/*
 * Drives a bare spring and the held weapon through game frames and checks where they end up. The
 * spring tests step the world and read the value back with Evaluate. The weapon tests equip a
 * slot, call the player's input handlers and let time pass before they measure.
 */
#include "engine/render/camera.h"
#include "player/motion/character_kinematics.h"
#include "player/motion/lower_weapon.h"
#include "player/motion/spring.h"
#include "tests/player/player_test.h"

namespace game {
namespace {

using SpringTest = WorldTest;
using MotionTest = PlayerTest;

TEST_F(SpringTest, OvershootsALittleThenSettles) {
  Tolvane::Spring spring;
  spring.UpdateEndValue(kRight);
  float peak = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    peak = std::max(peak, spring.Evaluate().x);
  }
  // A peak of 1.066 is an overshoot of 6.6 percent; the margin accepts 1.061 to 1.071.
  EXPECT_NEAR(peak, 1.066f, 0.005f);
  EXPECT_TRUE(Near(spring.Evaluate(), kRight));
}

TEST_F(SpringTest, TheShortestFramesNeitherMoveItNorStall) {
  Tolvane::Spring spring;
  spring.UpdateEndValue(kRight);
  world.RunFrame(0.0009);
  EXPECT_EQ(spring.Evaluate(), kZero);
  // The next float above 0.001 is long enough to move the spring, where 0.0009 was not. A pull of
  // 169 for one millisecond gives 169 * 0.000001 / 2, about 0.0000845.
  world.RunFrame(std::nextafter(0.001f, 1.f));
  // Millions of sub-steps too short for a float would leave it far from where a millisecond's pull takes it.
  EXPECT_NEAR(spring.Evaluate().x, 169 * Square(0.001f) / 2, 0.00002f);
}

TEST_F(MotionTest, BothHandsStayOnEveryWeaponThroughAReload) {
  const CharacterKinematics& arms = *player->GetInChildren<CharacterKinematics>();
  for (int index = 0; index < slot::kCount; ++index) {
    Equip(index);
    player->FillAmmunition(-1);
    player->PlayReloadAnimation();
    float worstGap = 0;
    EXPECT_TRUE(RunUntil([&] {
      // The gaps are sampled before the reload is tested, so the frame that ends it counts too.
      worstGap = std::max({worstGap, Distance(arms.armLeftHierarchy[2]->Position(), arms.armLeftTarget->Position()),
                           Distance(arms.armRightHierarchy[2]->Position(), arms.armRightTarget->Position())});
      return !player->IsReloading();
    }));
    EXPECT_LT(worstGap, 0.02f) << "slot " << index;
  }
}

TEST_F(MotionTest, AimingCentresTheWeaponAndNarrowsTheView) {
  Equip(kCarbine);
  player->OnTryAiming(kStarted);
  RunFor(1);
  EXPECT_NEAR(player->EquippedWeapon()->Position().x, 0, 0.002f);
  EXPECT_LT(player->cameraWorld->fieldOfView, player->fieldOfView * 0.8f);
  player->OnTryAiming(kCanceled);
  RunFor(1);
  EXPECT_GT(player->EquippedWeapon()->Position().x, 0.1f);
}

TEST_F(MotionTest, AWallLowersTheWeaponUntilTheTriggerIsPulled) {
  Equip(kPistol);
  // The block reaches from 0.5 to 1.5 in z, so its near face is half a unit ahead of the player.
  AddBlock({0, 1, 1}, {4, 4, 1});
  RunFrames(3);
  EXPECT_TRUE(player->IsLowered());
  player->OnTryFire(FireButtonPressedState::Begin);
  RunFrames();
  EXPECT_FALSE(player->IsLowered());
}

}  // namespace
}  // namespace game
