/*
 * Small effects that write to a renderer, sound source or canvas group. The two scrollers compute
 * their offset from the clock on each frame and keep no state of their own. The fader instead
 * remembers when its run began and measures progress from there.
 */
#include "combat/utilities/presentation.h"

#include "engine/audio/sound_source.h"
#include "engine/render/lines.h"
#include "engine/ui/ui_rect.h"

namespace game::Ulvard::Terrolan {

void LineRendererScroller::FillFromHierarchy() { lineRenderer = Get<LineRenderer>(); }

void LineRendererScroller::EachFrame() {
  const float length = Distance(ElementOr(lineRenderer->points, 0), ElementOr(lineRenderer->points, 1));
  // At the default tiling a beam of 200 metres shows the texture once. The fmod keeps the offset
  // within one tile however long the game runs, and it keeps the sign: at speed -5 and time 0.3,
  // -1.5 becomes -0.5.
  lineRenderer->Set(kMainTextureTransform, Vec4{length * tiling, 1, std::fmod(scrollSpeedX * clocks::Now(), 1.f), 0});
}

void EnterExitEffectController::EachFrame() {
  if (enterExitRenderer) enterExitRenderer->Set("_UVOffsetY", clocks::RealNow() * effectSpeed);
}

void AudioController::WhenCreated() {
  audioSource = Get<SoundSource>();
  audioSource->volume = 0;
}

void AudioController::SetVolumeAmount(float amount) { audioSource->volume = std::lerp(minVolume, maxVolume, amount); }

void AudioController::SetPitchAmount(float amount) { audioSource->pitch = std::lerp(minPitch, maxPitch, amount); }

void CanvasGroupFader::FillFromHierarchy() { canvasGroup = Object().GetOrAdd<CanvasGroup>(); }

void CanvasGroupFader::WhenCreated() { canvasGroup->alpha = startAlpha; }

void CanvasGroupFader::WhenEnabled() {
  if (startOnEnable) StartAnimation();
}

void CanvasGroupFader::StartAnimation() {
  animating = true;
  animationStartTime = clocks::Now();
}

void CanvasGroupFader::EachFrame() {
  if (!animating) return;
  const float progress = Clamp01(Progress(clocks::Now() - animationStartTime, animationLength));
  canvasGroup->alpha = alphaCurve.Evaluate(progress);
  // Progress is clamped, so the last frame shows the curve's value at exactly 1 before the run
  // ends or loops.
  animating = progress < 1;
  if (!animating && loop) StartAnimation();
}

}  // namespace game::Ulvard::Terrolan
