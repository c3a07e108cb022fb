#pragma once

#include <string>

#include "combat/combat.h"
#include "engine/core/color.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// One colour of one renderer, for an effect to change.
struct AnimatedRenderer {
  Ref<Renderer> renderer;
  std::string colorKey = "_Color";

  void SetAlpha(float alpha) const;
  void SetColor(Color color) const;
};

// Gives the renderers of an effect one hue and saturation, and fades them together. Each keeps its own brightness and
// its own share of the alpha.
class EffectsColorManager : public Component {
 public:
  Color effectsColor = kWhite;
  std::string colorID = "_Color";
  bool preserveIndividualAlpha = true;
  float startingGroupAlpha = 1;
  Refs<Renderer> effectsRenderers;

  void SetAlpha(float alpha) { groupAlpha = alpha; }

 protected:
  void WhenCreated() override;
  void EachFrame() override { Recolor(); }

 private:
  void Recolor() const;

  float groupAlpha = 1;
  std::vector<Color> effectsOriginalColors;
};

}  // namespace game::Ulvard::Terrolan
