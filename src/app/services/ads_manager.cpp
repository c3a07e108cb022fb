/*
 * Answers ad requests on the spot by running the success action, if there is one, and restarting
 * the interstitial timer.
 */
#include "app/services/ads_manager.h"

#include "app/services/analtics_manager.h"

namespace game {

void AdsManager::ShowRewardedAd(const AdAction& rewardAction, const AdAction&, const std::vector<std::string>&) {
  if (rewardAction) rewardAction();
  ResetInterstitialTimer();
}

void AdsManager::ShowInterstitial() {
  ResetInterstitialTimer();
  (*AnalticsManager::instance)->InterAnalitic();
}

void AdsManager::ShowInterstitial(const AdAction& closeAction, const AdAction&, float) {
  if (closeAction) closeAction();
  ResetInterstitialTimer();
}

void AdsManager::ResetInterstitialTimer() {
  *s_lastInterstitialTime = clocks::Now();
  // Raised after the new time is stored, so that a listener reading it sees the restart.
  OnInterstitialTimerReset->Raise();
}

}  // namespace game
