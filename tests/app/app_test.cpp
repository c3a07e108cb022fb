/*
 * Checks the app's shared helpers and services: number wrapping, smoothing, singletons, saved
 * settings, the review request, ads, the frame overlay and links. LocalServices plays the store
 * and the ad network: a test sets its answers or raises its events, then reads the requests that
 * it gathered. Saved preferences are written before the code that reads them runs.
 */
#include "app/extensions.h"
#include "app/flow/frame_counters.h"
#include "app/services/ad_network_client.h"
#include "app/services/my_review_manager.h"
#include "app/settings/global_settings.h"
#include "app/settings/sound_manager.h"
#include "app/singleton.h"
#include "engine/audio/sound_source.h"
#include "engine/core/preferences.h"
#include "engine/platform/application.h"
#include "engine/ui/screen_contents.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using AppTest = WorldTest;

struct Manager : Singleton<Manager> {};

TEST_F(AppTest, RepeatWrapsAnyValueAndSurvivesAnEmptyRange) {
  using namespace MathExtentions;
  // For integers both ends belong to the range, so 0 to 9 has ten values: 11 wraps to 1, and -1 to
  // 9.
  EXPECT_EQ(Repeat(11, 0, 9), 1);
  EXPECT_EQ(Repeat(-1, 0, 9), 9);
  EXPECT_EQ(Repeat(5, 3, 2), 3);
  // For floats the upper end is left out, so 360 is 0 again. The huge value below must not be
  // rounded up to that end either.
  EXPECT_EQ(Repeat(360.f, 0.f, 360.f), 0);
  EXPECT_EQ(Repeat(5.f, 2.f, 2.f), 2);
  EXPECT_LT(Repeat(1e30f, 0.f, 360.f), 360);
  // Stretches -1 to 1 over a byte and clamps what lies outside, as -3 and 7 show.
  for (const auto& [value, byte] : {std::pair{-3.f, 0}, {-1.f, 0}, {0.f, 128}, {0.999f, 255}, {7.f, 255}})
    EXPECT_EQ(ToByte01(value), byte);
}

TEST_F(AppTest, ASmoothFollowDoesNotDependOnTheFrameRate) {
  Vec3 inSteps = kUp;
  // Ten steps of 0.1 follow the same target over the same total time as the single step of 1
  // below.
  for (float step = 0; step < 10; ++step)
    inSteps = VectorExtentions::SuperSmoothLerp(inSteps, kRight * step, kRight * (step + 1), 0.1f, 2);
  EXPECT_TRUE(Near(inSteps, VectorExtentions::SuperSmoothLerp(kUp, kZero, kRight * 10.f, 1, 2)));
}

TEST_F(AppTest, ASingletonIsFoundWhileInactiveAndReplacedOnceDestroyed) {
  const Ref<Manager> first = SceneObject::Create("first").Add<Manager>(),
                     second = SceneObject::Create("second").Add<Manager>();
  first->Object().SetActive(false);
  EXPECT_EQ(Manager::Instance(), first);
  first->Object().Destroy();
  // Destruction takes effect with the frame, and only then can the second manager take over.
  RunFrames();
  EXPECT_EQ(Manager::Instance(), second);
}

TEST_F(AppTest, SettingsFallBackClampAndReachTheListenerThroughOneManager) {
  // Text where a number belongs must give the default of 0.5, while the volume of 7 is clamped to
  // 1.
  preferences::SetText("lookSensitivitySave", "fast");
  preferences::SetFloat("mainVolumeSave", 7);
  preferences::SetInt("vibrationSave", 5);
  EXPECT_EQ(GlobalSettings::LookSensitivity(), 0.5f);
  EXPECT_EQ(GlobalSettings::MainVolume(), 1);
  EXPECT_TRUE(GlobalSettings::Vibration());

  GlobalSettings::SetMainVolume(-0.2f);
  // The setter alone does not reach the audio; the clamped 0 arrives once a SoundManager exists.
  EXPECT_EQ(audio::Volume(), 1);
  for (const char* name : {"first", "second"}) SceneObject::Create(name).Add<SoundManager>();
  EXPECT_EQ(audio::Volume(), 0);
  RunFrames();
  // One of the two managers has removed its object, so that a single listener remains.
  EXPECT_EQ(world.ObjectCount(), 1);
}

TEST_F(AppTest, AFailedReviewRequestIsLoggedAndNotLaunched) {
  preferences::SetInt("Opens", 1);
  LocalServices::Current().reviewError = "Offline";
  SceneObject::Create("review").Add<MyReviewManager>();
  RunFrames(2);
  EXPECT_EQ(TakeErrors("Error requesting review flow: Offline"), 1);
  EXPECT_THAT(LocalServices::Current().requests, ElementsAre("store: request a review"));
}

TEST_F(AppTest, TheAdClientRetriesEverMoreSlowlyAndRewardsOnlyAWatchedAd) {
  LocalServices& ads = LocalServices::Current();
  AdNetworkClient& client = SceneObject::Create("ads").Add<AdNetworkClient>();
  client.InitializeAds(true);
  // The wait doubles with each failure. Nothing may be requested 0.1 s before it ends, and exactly
  // one load by 0.1 s after.
  for (const double delay : {2, 4, 8}) {
    ads.requests.clear();
    ads.Happened.Raise(AdFormat::Rewarded, AdEvent::LoadFailed);
    RunFor(delay - 0.1);
    EXPECT_THAT(ads.requests, ElementsAre());
    RunFor(0.2);
    EXPECT_THAT(ads.requests, ElementsAre("ads: load a rewarded ad"));
  }

  std::string outcomes;
  const auto show = [&] { client.ShowRewardedAd([&] { outcomes += "reward "; }, [&] { outcomes += "error "; }); };
  // No ad is ready for this first show. The three that follow each end in a different event, and
  // only Rewarded may bring the reward.
  show();
  ads.adsReady = true;
  for (const AdEvent ending : {AdEvent::Hidden, AdEvent::DisplayFailed, AdEvent::Rewarded}) {
    show();
    ads.Happened.Raise(AdFormat::Rewarded, ending);
  }
  EXPECT_EQ(outcomes, "error error reward ");
}

TEST_F(AppTest, TheFrameOverlaySettlesOnTheFrameTime) {
  SceneObject::Create("overlay").Add<FPScounter>().fontSize = 12;
  RunFor(2);
  // A frame at 60 fps lasts 1000 / 60 = 16.7 ms.
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre("16.7 ms (60 fps)"));
  EXPECT_EQ(application::TargetFrameRate(), 60);
}

TEST_F(AppTest, OnlyWebLinksAreOpened) {
  // The first four are refused for a file path, a leading dash, a space and a script scheme.
  for (const char* url : {"file:///etc/passwd", "-x", "https://a b", "javascript:x", "https://example.org/a?b=c"})
    application::OpenLink(url);
  EXPECT_THAT(application::TakeLinks(), ElementsAre("https://example.org/a?b=c"));
}

}  // namespace
}  // namespace game
