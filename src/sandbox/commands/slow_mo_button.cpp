#include "sandbox/commands/slow_mo_button.h"

#include "app/services/ads_manager.h"
#include "engine/core/tween.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

constexpr float kSlowScale = 0.1f;
constexpr float kDuration = 30;  // real seconds

// The step shrinks with the scale, so that slowed bodies move as smoothly as ever.
void SetTimeScale(float scale) {
  clocks::SetScale(scale);
  clocks::SetStepDelta(clocks::kUsualStep * scale);
}

}  // namespace

void SlowMoButton::Click() {
  if (clocks::Scale() != 1) return;
  AdsManager::ShowRewardedAd([self = Ref(this)] { self->SlowMo(); }, nullptr, {"Slow", "Mo"});
}

void SlowMoButton::SlowMo() {
  const auto showTimeLeft = [this](float share) { timer->fillAmount = share; };
  showTimeLeft(1);
  SetTimeScale(kSlowScale);
  Tween(*this).Value(1, 0, kDuration, showTimeLeft, Ease::Linear).Call([] { SetTimeScale(1); }).InRealTime().Play();
  Slowed.Raise();
}

void SlowMoButton::WhenDestroyed() {
  SetTimeScale(1);
  Tween::StopAll();
}

}  // namespace game
