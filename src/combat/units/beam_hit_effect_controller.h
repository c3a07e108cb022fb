#pragma once

#include "combat/combat.h"

namespace engine {
struct RayHit;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// The glow where a beam lands. It is also what burns the sandbox's actors, on every frame of the hit.
class BeamHitEffectController : public Component {
 public:
  static constexpr float kActorDamage = 20;

  Signal<> onActivated, onDeactivated, onHit;

  // Adds an EffectsColorManager if it has none.
  void FillFromHierarchy();
  virtual void SetLevel(float /*level*/) {}
  virtual void SetActivation(bool activated);
  virtual void OnHit(const RayHit& hit);
};

}  // namespace game::Ulvard::Terrolan
