#pragma once

#include <functional>
#include <string>

#include "app/game.h"

namespace game {

using AdAction = std::function<void()>;

// An ad back end. Any action may be empty.
class AdsMediator : public Component {
 public:
  virtual void InitializeAds(bool testAds) = 0;
  virtual void ShowRewardedAd(AdAction rewardAction, AdAction errorAction) = 0;
  virtual void ShowInterstitial(AdAction closeAction, AdAction errorAction) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

// Where the game asks for ads. It has no back end and shows none: a reward is granted at once, and an interstitial
// only restarts the timer.
class AdsManager {
 public:
  static inline RunLocal<Signal<>> OnInterstitialTimerReset;
  static inline RunLocal<float> s_lastInterstitialTime;  // scaled
  // The place for a back end and its state; nothing sets them.
  static inline RunLocal<Ref<AdsMediator>> s_mediator;
  static inline RunLocal<bool> s_testAds, s_initialized, isPaused;

  static bool AdsDisabled() { return false; }
  static void Initialize() {}

  // `name` holds two words for the placement.
  static void ShowRewardedAd(const AdAction& rewardAction, const AdAction& errorAction = {},
                             const std::vector<std::string>& name = {});
  // Only this form is reported to analytics.
  static void ShowInterstitial();
  static void ShowInterstitial(float minInterval) { ShowInterstitial({}, {}, minInterval); }
  static void ShowInterstitial(const AdAction& closeAction, const AdAction& errorAction, float minInterval = 0);
  static void ResetInterstitialTimer();

  static void ShowBanner() {}
  static void HideBanner() {}
};

}  // namespace game
