#pragma once

#include "combat/combat.h"
#include "engine/core/color.h"

namespace engine {
class Image;
class Renderer;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class TRNText;

// Recolours a group of elements at once. Each may keep the alpha, saturation or lightness that it was built with.
class UIColorManager : public Component {
 public:
  bool preserveAlpha = true;
  bool preserveSaturation = false;
  bool preserveLightness = false;
  Refs<Image> images;
  Refs<TRNText> texts;
  Refs<Renderer> renderers;

  void SetColor(Color color);

 protected:
  void WhenCreated() override { Capture(); }

 private:
  struct ColorParameters {
    Hsv hsv;
    float alpha = 1;
  };

  // Only the first call does anything; SetColor may come before its object has ever been active.
  void Capture();
  Color Blended(const ColorParameters& wanted, const ColorParameters& own) const;

  bool captured = false;
  std::vector<ColorParameters> imageColors, textColors, rendererColors;
};

}  // namespace game::Ulvard::Terrolan
