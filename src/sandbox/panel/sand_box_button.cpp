/*
 * Runs the button's bounce and the pause between interstitials. Bounce plays one swell that ends
 * in BounceWhileMapIsEmpty, which starts the next or, once actors exist, clears sequence.
 * EachFrame looks for a reason to start again only while sequence is empty.
 */
#include "sandbox/panel/sand_box_button.h"

#include "app/services/ads_manager.h"
#include "engine/core/preferences.h"
#include "engine/scene/motions.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/panel/main_sandbox_panel.h"

namespace game {
namespace {

constexpr float kInterstitialInterval = 90;
constexpr float kBeat = 0.5f;  // seconds
constexpr Vec3 kLightScale{10, 10, 0};
constexpr Vec3 kSwollenScale{1.2f, 1.2f, 0};
constexpr Vec3 kRestScale{1, 1, 0};

bool WasPanelOpened() { return preferences::GetInt(kFingerTutorKey) != 0; }

}  // namespace

void SandBoxButton::WhenEnabled() {
  if (!WasPanelOpened()) {
    fingerTutorial->SetActive(true);
  } else if (!sequence) {
    Bounce();
  }
}

void SandBoxButton::EachFrame() {
  if (!sequence && WasPanelOpened()) BounceWhileMapIsEmpty();
  if (interWait) CoolDown();
}

void SandBoxButton::Bounce() {
  ShowLight(true);
  sequence = Tween(*this)
                 .Then(ScaleTo(*pivot, kSwollenScale, kBeat, Ease::Linear))
                 .Then(ScaleTo(*pivot, kRestScale, kBeat, Ease::Linear))
                 .Call([this] { BounceWhileMapIsEmpty(); })
                 .Play();
}

void SandBoxButton::BounceWhileMapIsEmpty() {
  if (ActorsController::Instance()->combatActors.empty()) return Bounce();
  sequence.reset();
  ShowLight(false);
}

void SandBoxButton::ShowLight(bool shown) {
  // Called every frame while the button rests, so a repeated value must not restart the tween.
  // lightShown starts empty, which lets the first call through either way.
  if (lightShown == shown) return;
  lightShown = shown;
  lightTween.Stop();
  lightTween = Tween(*this).Then(ScaleTo(*lightFx, shown ? kLightScale : kZero, kBeat, Ease::Linear)).Play();
}

void SandBoxButton::CoolDown() {
  // Counts real time, so slowed game time does not stretch the wait. As interWait starts true, the
  // first ad also waits 90 seconds.
  if (t < kInterstitialInterval) {
    t += clocks::RealDelta();
  } else {
    interWait = false;
    t = 0;
  }
}

void SandBoxButton::Interstitial() {
  if (interWait) return;
  AdsManager::ShowInterstitial();
  interWait = true;
}

}  // namespace game
