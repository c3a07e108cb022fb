#pragma once

#include "app/services/ads_manager.h"
#include "engine/platform/services.h"

namespace game {

// The back end for an ad mediation service. It keeps one ad of each format loaded, retries failed loads ever more
// slowly, and pauses the player while an ad shows. The game does not create one.
class AdNetworkClient : public AdsMediator {
 public:
  // Settings of the deployment.
  std::string sdkKey, interstitialUnit, rewardedUnit, bannerUnit;

  void InitializeAds(bool testAds) override;
  void ShowRewardedAd(AdAction rewardAction, AdAction errorAction) override;
  void ShowInterstitial(AdAction closeAction, AdAction errorAction) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  void WhenInitialized();
  void WhenInterstitial(AdEvent event);
  void WhenRewarded(AdEvent event);
  void Show(AdFormat format, AdAction& errorAction);
  void Load(AdFormat format);
  void RetryLater(AdFormat format, int attempt);
  const std::string& UnitOf(AdFormat format) const;

  AdAction _interstitialCloseAction, _interstitialErrorAction, _rewardedRewardAction, _rewardedErrorAction;
  int _interstitialRetryAttempt = 0, _rewardedRetryAttempt = 0;
  bool bannerIsShowing = false;
  bool rewardWasGranted = false;
};

}  // namespace game
