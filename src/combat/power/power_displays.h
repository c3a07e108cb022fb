#pragma once

#include "combat/power/power.h"

namespace engine {
class MeshRenderer;
class Text;
class UiRect;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Shows one subsystem's part of the plant's output as two bars end to end: what is fixed, and what was dealt to it.
class SubsystemPowerInfoController : public Component {
 public:
  Ref<UiRect> fixedPowerBar, distributablePowerBar;  // in a row layout
  Ref<UiRect> barsParent;
  Ref<Text> subsystemPowerText;

  void SetPowerValues(float subsystemTotalPower, float shipTotalPower, float subsystemDistributablePowerValue);
};

// Shows what one subsystem has stored, as a gauge and a number.
class HUDPowerStorageDisplayController : public Component {
 public:
  Ref<Power> power;
  Ref<MeshRenderer> barRenderer;
  Ref<Text> text;
  PoweredSubsystemType powerType = PoweredSubsystemType::Engines;

 protected:
  void EachFrame() override;
};

}  // namespace game::Ulvard::Terrolan
