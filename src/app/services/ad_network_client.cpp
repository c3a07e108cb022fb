/*
 * Turns the ad service's events into the game's callbacks and pauses. Initialising subscribes to
 * the events and loads both formats. A request to show stores its actions, pauses the player and
 * hands over to the service; the events that follow load the next ad, resume the player and run
 * the stored actions.
 */
#include "app/services/ad_network_client.h"

#include "app/services/pause_manager.h"
#include "engine/core/tween.h"

namespace game {
namespace {

constexpr int kMostDoublings = 6;

// By value, since an action may ask for the next ad and so replace itself.
void InvokeIfSet(AdAction action) {
  if (action) action();
}

void ResumePlayer() {
  if (const Ref<PauseManager> pause = *PauseManager::Instance) pause->PlayApplication();
}

}  // namespace

void AdNetworkClient::InitializeAds(bool) {
  // Subscribed before the call, so that an answer given from inside Initialize is not missed.
  services::Ads().Initialized.Listen(*this, &AdNetworkClient::WhenInitialized);
  services::Ads().Initialize(sdkKey, /*ageRestricted=*/false);
}

void AdNetworkClient::WhenInitialized() {
  log::Info("The ad service is initialised");
  services::Ads().Happened.Listen(*this, [this](AdFormat format, AdEvent event) {
    format == AdFormat::Rewarded ? WhenRewarded(event) : WhenInterstitial(event);
  });
  Load(AdFormat::Interstitial);
  Load(AdFormat::Rewarded);
}

void AdNetworkClient::ShowInterstitial(AdAction closeAction, AdAction errorAction) {
  _interstitialCloseAction = std::move(closeAction);
  _interstitialErrorAction = std::move(errorAction);
  // Drops the other format's actions, so that a rewarded ad failing to load in the background
  // cannot call one left from an earlier request.
  _rewardedRewardAction = _rewardedErrorAction = nullptr;
  Show(AdFormat::Interstitial, _interstitialErrorAction);
}

void AdNetworkClient::ShowRewardedAd(AdAction rewardAction, AdAction errorAction) {
  _rewardedRewardAction = std::move(rewardAction);
  _rewardedErrorAction = std::move(errorAction);
  _interstitialCloseAction = _interstitialErrorAction = nullptr;
  Show(AdFormat::Rewarded, _rewardedErrorAction);
}

void AdNetworkClient::Show(AdFormat format, AdAction& errorAction) {
  // With no ad ready the player is never paused. The stored action is emptied before it runs, so a
  // later load failure cannot call it a second time.
  if (!services::Ads().IsReady(format)) return InvokeIfSet(std::exchange(errorAction, nullptr));
  // Cleared for each rewarded ad, since the Hidden event reads it to decide whether the player
  // still has to be resumed.
  if (format == AdFormat::Rewarded) rewardWasGranted = false;
  // First, so that a failure reported from inside Show finds the player paused.
  if (const Ref<PauseManager> pause = *PauseManager::Instance) pause->PauseApplication();
  services::Ads().Show(format, UnitOf(format));
}

void AdNetworkClient::WhenInterstitial(AdEvent event) {
  if (event == AdEvent::Loaded) {
    _interstitialRetryAttempt = 0;
  } else if (event == AdEvent::LoadFailed) {
    RetryLater(AdFormat::Interstitial, ++_interstitialRetryAttempt);
    InvokeIfSet(_interstitialErrorAction);
  } else if (event == AdEvent::DisplayFailed) {
    Load(AdFormat::Interstitial);
    ResumePlayer();
  } else if (event == AdEvent::Hidden) {
    Load(AdFormat::Interstitial);
    // Resumes before the action runs. If the action shows another ad, its pause stops the resume
    // that is still waiting; in the other order the player would be released under the new ad.
    ResumePlayer();
    AdsManager::ResetInterstitialTimer();
    InvokeIfSet(_interstitialCloseAction);
  }
}

void AdNetworkClient::WhenRewarded(AdEvent event) {
  if (event == AdEvent::Loaded) {
    _rewardedRetryAttempt = 0;
  } else if (event == AdEvent::LoadFailed) {
    RetryLater(AdFormat::Rewarded, ++_rewardedRetryAttempt);
    InvokeIfSet(_rewardedErrorAction);
  } else if (event == AdEvent::DisplayFailed) {
    Load(AdFormat::Rewarded);
    ResumePlayer();
    InvokeIfSet(_rewardedErrorAction);
  } else if (event == AdEvent::Hidden) {
    Load(AdFormat::Rewarded);
    AdsManager::ResetInterstitialTimer();
    // If the reward came first, its branch has already resumed the player, and the reward action
    // may have paused it anew. An ad closed without a reward is resumed here.
    if (!rewardWasGranted) ResumePlayer();
  } else if (event == AdEvent::Rewarded) {
    rewardWasGranted = true;
    ResumePlayer();
    InvokeIfSet(_rewardedRewardAction);
  }
}

void AdNetworkClient::Load(AdFormat format) { services::Ads().Load(format, UnitOf(format)); }

void AdNetworkClient::RetryLater(AdFormat format, int attempt) {
  // Attempt 1 waits 2 seconds, attempt 3 waits 8, and from attempt 6 on the wait stays at 64. A
  // successful load sets the count back to 0.
  const float delay = std::exp2(static_cast<float>(std::min(attempt, kMostDoublings)));
  // Real time, so that slow motion or a time scale of 0 does not hold the retry back.
  Tween(*this).Delay(delay).Call([this, format] { Load(format); }).InRealTime().Play();
}

const std::string& AdNetworkClient::UnitOf(AdFormat format) const {
  return format == AdFormat::Rewarded ? rewardedUnit : interstitialUnit;
}

void AdNetworkClient::ShowBanner() {
  // The flag makes a repeated call do nothing, and lets HideBanner remove only a banner that was
  // asked for.
  if (std::exchange(bannerIsShowing, true)) return;
  services::Ads().ShowBanner({.unit = bannerUnit,
                              .placement = "top centre",
                              .refreshes = true,
                              .transparent = true,
                              .parameters = {{"adaptive_banner", "true"}}});
}

void AdNetworkClient::HideBanner() {
  if (std::exchange(bannerIsShowing, false)) services::Ads().RemoveBanner(bannerUnit);
}

}  // namespace game
