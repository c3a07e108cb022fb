#pragma once

#include "combat/combat.h"

namespace game::Ulvard::inline Effects {

// Turns a child object a little off its parent's forward, at random, for one frame at a time.
class Shaker : public Component {
 public:
  Ref<SceneObject> shakenTransform;
  bool shakeXAxis = true, shakeYAxis = true, shakeZAxis = true;
  float maxShake = 0.01f;  // radians, roughly, at level 1

  void Shake(float level);

 protected:
  void WhenCreated() override;
  void AfterMovement() override;

 private:
  bool shaken = false;
};

// Shakes with the scene's rumble.
class RumbleShaker : public Shaker {
 public:
  void FillFromHierarchy() { shakenTransform = Object(); }

 protected:
  void WhenCreated() override;
};

}  // namespace game::Ulvard::inline Effects
