#pragma once

#include <string>

#include "combat/combat.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"

namespace engine {
class Light;
struct Material;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace game {

// Plays a curve on a light's intensity whenever it is enabled.
class LightAnimator : public Component {
 public:
  Ref<Light> m_Light;
  float maxIntensity = 1;
  float animationLength = 1;  // seconds
  Curve intensityCurve = Curve::Constant(1);

  // `amount` is a place on the curve.
  void SetBrightnessAmount(float amount);

 protected:
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  float startTime = 0;
  bool animationStarted = false;
};

}  // namespace game

namespace game::Ulvard::Terrolan {

struct SwapMaterialItem {
  Asset<Material> originalMaterial, targetMaterial;
};

// Exchanges materials on every mesh under it, and back. A slot matches when its material's name contains the other's.
class SwapMaterial : public Component {
 public:
  std::vector<SwapMaterialItem> swapMaterialItems;

  void Swap() { Replace(&SwapMaterialItem::originalMaterial, &SwapMaterialItem::targetMaterial); }
  void Revert() { Replace(&SwapMaterialItem::targetMaterial, &SwapMaterialItem::originalMaterial); }

 protected:
  void WhenCreated() override;

 private:
  using Side = Asset<Material> SwapMaterialItem::*;

  void Replace(Side from, Side to);

  Refs<MeshRenderer> meshRenderers;
};

// Lights up renderers for a moment, through the alpha of one of their colours.
class FlashController : public Component {
 public:
  float flashPeriod = 0.1f;  // seconds
  Curve alphaOverLifetimeCurve{{0, 1}, {1, 0}};
  Refs<Renderer> vfxRenderers;
  std::string colorPropertyName = "_TintColor";
  Signal<> onFlash;

  void Flash();
  float FlashLevel() const { return flashLevel; }

 protected:
  void WhenCreated() override { SetLevel(0); }
  void EachFrame() override;

 private:
  void SetLevel(float level);

  float flashStartTime = 0;
  float flashLevel = 0;
  bool flashStarted = false;
};

// Makes the mesh beside it glow, as when it is the selected target.
class HighlightMesh : public Component {
 public:
  Color highlightedAlbedoColor = kWhite;
  Color highlightColor = kClear;

  void Highlight();
  void Unhighlight();

 protected:
  void WhenCreated() override;

 private:
  Ref<MeshRenderer> meshRenderer;
  std::vector<Color> originalColors;  // by material slot
};

}  // namespace game::Ulvard::Terrolan
