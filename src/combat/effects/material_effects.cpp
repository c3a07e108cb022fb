/*
 * Animates lights and flashes over time, and exchanges or highlights materials on request. The two
 * timed classes store a start time, and each frame turn the time since then into a place on a
 * curve until its end is reached. The other two find their renderers at creation and change them
 * only when called.
 */
#include "combat/effects/material_effects.h"

#include "combat/effects/effects_color_manager.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace game {

void LightAnimator::WhenEnabled() {
  startTime = clocks::Now();
  animationStarted = true;
}

void LightAnimator::EachFrame() {
  if (!animationStarted) return;
  const float progress = Progress(clocks::Now() - startTime, animationLength);
  // A frame rarely falls just on the end, so progress is capped at 1 and the curve's last value is
  // still applied before the animation stops.
  SetBrightnessAmount(std::min(progress, 1.f));
  animationStarted = progress < 1;
}

void LightAnimator::SetBrightnessAmount(float amount) {
  m_Light->intensity = intensityCurve.Evaluate(amount) * maxIntensity;
}

}  // namespace game

namespace game::Ulvard::Terrolan {

void SwapMaterial::WhenCreated() { meshRenderers = GetAllInChildren<MeshRenderer>(); }

void SwapMaterial::Replace(Side from, Side to) {
  for (MeshRenderer& renderer : Alive(meshRenderers)) {
    for (Asset<Material>& slot : renderer.materials) {
      for (const SwapMaterialItem& item : swapMaterialItems) {
        // A slot named "Hull Blue" matches an item named "Hull". The items run in order on the
        // same slot, so a later one can change it again if the new name matches.
        if (slot && item.*from && slot->name.find((item.*from)->name) != std::string::npos) slot = item.*to;
      }
    }
  }
}

void FlashController::Flash() {
  // A call during a flash starts the curve over.
  flashStarted = true;
  flashStartTime = clocks::Now();
  onFlash.Raise();
}

void FlashController::EachFrame() {
  if (!flashStarted) return;
  const float curveLocation = std::min(Progress(clocks::Now() - flashStartTime, flashPeriod), 1.f);
  flashStarted = curveLocation < 1;
  SetLevel(alphaOverLifetimeCurve.Evaluate(curveLocation));
}

void FlashController::SetLevel(float level) {
  // FlashLevel stays within 0..1, while the renderers get the curve's value as it is.
  flashLevel = Clamp01(level);
  for (Renderer& renderer : Alive(vfxRenderers)) AnimatedRenderer{renderer, colorPropertyName}.SetAlpha(level);
}

void HighlightMesh::WhenCreated() {
  meshRenderer = Get<MeshRenderer>();
  const int slots = std::max(Count(meshRenderer->materials), 1);
  // Recorded once, before any highlight, so calling Highlight twice can't lose the originals. The
  // size of this list also sets how many slots are painted.
  for (int slot = 0; slot < slots; ++slot) originalColors.push_back(meshRenderer->GetColor(kColor, slot));
}

void HighlightMesh::Highlight() {
  for (int slot = 0; slot < Count(originalColors); ++slot) {
    meshRenderer->Set(kColor, highlightedAlbedoColor, slot);
    meshRenderer->Set(kEmission, highlightColor, slot);
  }
}

void HighlightMesh::Unhighlight() {
  for (int slot = 0; slot < Count(originalColors); ++slot) {
    meshRenderer->Set(kColor, originalColors[slot], slot);
    meshRenderer->Set(kEmission, kBlack, slot);
  }
}

}  // namespace game::Ulvard::Terrolan
