/*
 * Tints images, texts and renderers with one colour while keeping chosen parts of their own. The
 * original colours are captured once, in lists that run parallel to the elements, and each tint is
 * blended from those and not from the current colours, so repeated calls do not build up.
 */
#include "combat/hud/ui_color_manager.h"

#include "combat/hud/trn_text.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void UIColorManager::Capture() {
  // A second capture would take tinted colours for the originals.
  if (std::exchange(captured, true)) return;
  const auto parameters = [](Color color) { return ColorParameters{color.ToHsv(), color.a}; };
  for (const Ref<Image> image : images) imageColors.push_back(parameters(image->color));
  for (const Ref<TRNText> text : texts) textColors.push_back(parameters(text->GetColor()));
  for (const Ref<Renderer> renderer : renderers) rendererColors.push_back(parameters(renderer->GetColor()));
}

void UIColorManager::SetColor(Color color) {
  Capture();
  const ColorParameters wanted{color.ToHsv(), color.a};
  const auto recolor = [&](const auto& elements, const std::vector<ColorParameters>& own, auto apply) {
    // Bounded by the captured colours, so an element appended after the capture is left alone.
    // Removing or reordering elements would pair them with the wrong originals.
    for (int index = 0; index < Count(own); ++index) {
      if (const auto element = ElementOr(elements, index)) apply(*element, Blended(wanted, own[index]));
    }
  };
  recolor(images, imageColors, [](Image& image, Color blended) { image.color = blended; });
  recolor(texts, textColors, [](TRNText& text, Color blended) { text.SetColor(blended); });
  recolor(renderers, rendererColors, [](Renderer& renderer, Color blended) { renderer.Set(kColor, blended); });
}

Color UIColorManager::Blended(const ColorParameters& wanted, const ColorParameters& own) const {
  // The hue comes from the wanted colour in every case. With the default flags, opaque red on an
  // element built with alpha 0.4 gives red at 0.4.
  const Hsv hsv{wanted.hsv.hue, (preserveSaturation ? own : wanted).hsv.saturation,
                (preserveLightness ? own : wanted).hsv.value};
  return Color::FromHsv(hsv, (preserveAlpha ? own : wanted).alpha);
}

}  // namespace game::Ulvard::Terrolan
