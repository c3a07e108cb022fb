#pragma once

#include "engine/core/color.h"
#include "player/weapons/weapon.h"
#include "sandbox/tools/syringe.h"

namespace engine {
class Renderer;
struct RayHit;
}  // namespace engine

namespace game {

class CombatActorBase;

// The syringe gun. Each shot injects the ally or enemy under the crosshair; monsters are immune.
class ToolGun : public Tolvane::Karvesk::Weapon {
 public:
  Syringe syringe = Syringe::Death;
  LayerMask layerMask;
  Ref<Renderer> syringeSprite;  // the liquid on the model, tinted with the syringe's colour
  // With the point that was hit.
  Signal<Vec3> Injected;

  void SetSyringe(Syringe loaded, Color color);
  void Fire(float spreadMultiplier) override;
  std::optional<RayHit> TryGetHit() const;

 private:
  void Inject(CombatActorBase& actor) const;
};

}  // namespace game
