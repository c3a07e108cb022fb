/*
 * Pauses and resumes the application around a live player and judges the outcome by whether the
 * player's character controller is enabled. The fixture puts the player on a known spot, and the
 * tests drive the pause manager directly or through an ad client. They then let time pass, because
 * movement comes back only after a delay.
 */
#include "app/services/ad_network_client.h"
#include "app/services/pause_manager.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/services.h"
#include "tests/player/player_test.h"

namespace game {
namespace {

class PauseTest : public PlayerTest {
 protected:
  static constexpr Vec3 kSpot{10, 0, 20};

  PauseTest() { player->Object().SetPosition(kSpot); }
  bool CanMove() const { return player->Get<CharacterController>()->IsEnabled(); }

  PauseManager& pause = *player->Get<PauseManager>();
};

TEST_F(PauseTest, AResumeWithoutAPauseMovesNobody) {
  pause.PlayApplication();
  RunFor(0.5);
  EXPECT_TRUE(Near(player->Position(), kSpot, 0.1f));
}

TEST_F(PauseTest, APlayerWhoIsAwayAtTheResumeCanMoveOnComingBack) {
  for (const bool leavesFirst : {true, false}) {
    pause.PauseApplication();
    // The player is away either before the resume or only once the return is already waiting.
    if (leavesFirst) player->Object().SetActive(false);
    pause.PlayApplication();
    player->Object().SetActive(false);
    RunFor(0.5);
    player->Object().SetActive(true);
    EXPECT_TRUE(CanMove()) << leavesFirst;
  }
}

TEST_F(PauseTest, TheReturnWaitsRealTimeWhateverTheTimeScale) {
  for (const float scale : {1.f, 0.1f, 0.f}) {
    clocks::SetScale(scale);
    pause.PauseApplication();
    pause.PlayApplication();
    // Still held after 0.1 s and free after 0.3 s. At scale 0 a wait counted in scaled time would
    // not end.
    RunFor(0.1);
    EXPECT_FALSE(CanMove()) << scale;
    RunFor(0.2);
    EXPECT_TRUE(CanMove()) << scale;
  }
}

TEST_F(PauseTest, AnAdHoldsThePlayerUntilItEndsOrFailsToShow) {
  LocalServices& ads = LocalServices::Current();
  AdNetworkClient& client = SceneObject::Create("Ads").Add<AdNetworkClient>();
  client.InitializeAds(true);
  ads.adsReady = true;
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    for (const AdEvent ending : {AdEvent::Hidden, AdEvent::DisplayFailed}) {
      format == AdFormat::Rewarded ? client.ShowRewardedAd({}, {}) : client.ShowInterstitial({}, {});
      // This is longer than the return's own wait, so still being held here is due to the ad.
      RunFor(0.3);
      EXPECT_FALSE(CanMove());
      ads.Happened.Raise(format, ending);
      RunFor(0.3);
      EXPECT_TRUE(CanMove());
    }
  }
}

}  // namespace
}  // namespace game
