#pragma once

#include "combat/combat.h"
#include "engine/core/curve.h"

namespace game::Ulvard::inline Effects {

// Starts a rumble where it stands, if the scene has a RumbleManager.
class AddRumble : public Component {
 public:
  bool runOnEnable = true;
  float delay = 0;  // seconds
  bool distanceBased = true;
  float maxLevel = 1;
  float duration = 1;  // seconds
  Curve rumbleCurve{{0, 1}, {1, 0}};

  void Run() { Run(delay); }
  void Run(float delaySeconds) { Start(RumbleAfter(delaySeconds)); }

 protected:
  void WhenEnabled() override;

 private:
  Routine RumbleAfter(float seconds);
};

}  // namespace game::Ulvard::inline Effects
