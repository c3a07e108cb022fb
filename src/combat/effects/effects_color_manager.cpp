/*
 * Repaints an effect's renderers each frame from the colours recorded at creation, never from the
 * last result, so fading doesn't build up on itself.
 */
#include "combat/effects/effects_color_manager.h"

#include "engine/render/renderer.h"

namespace game::Ulvard::Terrolan {

void AnimatedRenderer::SetAlpha(float alpha) const {
  if (renderer) SetColor(renderer->GetColor(colorKey).WithAlpha(alpha));
}

void AnimatedRenderer::SetColor(Color color) const {
  if (renderer) renderer->Set(colorKey, color);
}

void EffectsColorManager::WhenCreated() {
  groupAlpha = startingGroupAlpha;
  // A null renderer still gets an entry, which keeps both lists matched by index.
  for (const Ref<Renderer> renderer : effectsRenderers)
    effectsOriginalColors.push_back(renderer ? renderer->GetColor(colorID) : kWhite);
  Recolor();
}

void EffectsColorManager::Recolor() const {
  const Hsv tint = effectsColor.ToHsv();
  for (int index = 0; index < Count(effectsOriginalColors); ++index) {
    const Color original = effectsOriginalColors[index];
    if (const Ref<Renderer> renderer = ElementOr(effectsRenderers, index)) {
      // An original alpha of 0.5 under a group alpha of 0.5 gives 0.25.
      renderer->Set(colorID,
                    Color::FromHsv({tint.hue, tint.saturation, original.ToHsv().value}, original.a * groupAlpha));
    }
  }
}

}  // namespace game::Ulvard::Terrolan
