#pragma once

#include "combat/hud/hud_component.h"
#include "combat/vehicles/team.h"

namespace engine {
class Renderer;
class Text;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class TargetSelector;
class Trackable;
class UIColorManager;

// The root of a model that a HUD can show in miniature.
class Hologram : public Component {
 public:
  Bounds bounds{kZero, {5, 5, 5}};  // in its own space

  // The renderers, through which its materials are addressed.
  const Refs<Renderer>& Materials() const { return materials; }

 protected:
  void WhenCreated() override;

 private:
  Refs<Renderer> materials;
};

// Shows one hologram at a fixed size, turned as its original looks from the reference. Its materials are told
// "_Scale", "_RimColor" and "_OutlineColor".
class HUDHologramController : public HUDComponent {
 public:
  Ref<SceneObject> hologramParent;
  Ref<UIColorManager> colorManager;
  Ref<SceneObject> orientationTarget;
  Ref<SceneObject> orientationReference;
  float hologramSize = 0.3f;
  float outlineSaturationCoefficient = 0.5f;
  bool setHologramColor = true;
  Color defaultColor = kWhite;
  Ref<Text> label;

  void FillFromHierarchy() { hologramParent = orientationReference = Object(); }

  Ref<Hologram> ShownHologram() const { return hologram; }
  // Switches the previous one off.
  void SetHologram(Ref<Hologram> shown);
  void SetColor(Color color);

 protected:
  void AfterMovement() override;

 private:
  Ref<Hologram> hologram;
};

// Shows the hologram and the label that the selected target names among its variables.
class TargetHologramController : public HUDHologramController {
 public:
  Ref<TargetSelector> targetSelector;
  std::vector<TeamColor> teamColors;  // not applied: every hologram takes the default colour
  std::string hologramPrefabKey = "Hologram";
  std::string labelKey = "Label";
  bool disableLabelIfValueMissing = false;

  virtual void SetTarget(Ref<Trackable> target);

 protected:
  void WhenCreated() override;

 private:
  void ShowLabel();
  Ref<Hologram> CopyHologram();

  Ref<Trackable> targetTrackable;
  Ref<SceneObject> unpooledCopy;
};

}  // namespace game::Ulvard::Terrolan
