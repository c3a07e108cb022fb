/*
 * Runs simulated time and watches the sandbox button from outside, by the scale of its pivot and
 * light and by the event raised for interstitials.
 */
#include "sandbox/panel/sand_box_button.h"

#include "app/services/ads_manager.h"
#include "engine/core/preferences.h"
#include "sandbox/commands/erase_map_button.h"
#include "sandbox/panel/main_sandbox_panel.h"
#include "tests/sandbox/sandbox_test.h"

namespace game {
namespace {

class SandBoxButtonTest : public SandboxTest {
 protected:
  SandBoxButton& button = *Find<SandBoxButton>();

  // Counts upward crossings of 1.1 between one frame and the next, so a scale that stays high
  // counts once.
  int BouncesIn(int seconds) {
    int bounces = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      const bool wasLow = button.pivot->LocalScale().x < 1.1f;
      RunFrames();
      if (wasLow && button.pivot->LocalScale().x >= 1.1f) ++bounces;
    }
    return bounces;
  }
};

TEST_F(SandBoxButtonTest, BouncesOnceASecondFromTheFirstOpeningWhileTheMapIsEmpty) {
  EXPECT_EQ(BouncesIn(2), 0);
  preferences::SetInt(kFingerTutorKey, 1);
  // Reopening must not stack up bounces: three seconds still give three afterwards.
  for (int time = 0; time < 3; ++time) {
    button.Object().SetActive(false);
    button.Object().SetActive(true);
    RunFor(0.3);
  }
  EXPECT_EQ(BouncesIn(3), 3);

  Spawn(GameObjectType::Cow, {0, 0, 50});
  RunFor(1.6);
  EXPECT_EQ(button.lightFx->LocalScale(), kZero);
  EXPECT_EQ(BouncesIn(2), 0);

  Find<EraseMapButton>()->Click();
  EXPECT_EQ(BouncesIn(2), 2);
  EXPECT_EQ(button.lightFx->LocalScale().x, 10);
}

TEST_F(SandBoxButtonTest, AsksForAnInterstitialAtMostEveryNinetySeconds) {
  int ads = 0;
  AdsManager::OnInterstitialTimerReset->Listen(button, [&] { ++ads; });
  // The fixture ran 1.5 seconds after asking for the scenes, so this reaches about 89.5, and one
  // more second passes ninety.
  RunFor(88);
  button.Interstitial();
  EXPECT_EQ(ads, 0);
  RunFor(1);
  button.Interstitial();
  button.Interstitial();
  EXPECT_EQ(ads, 1);
}

}  // namespace
}  // namespace game
