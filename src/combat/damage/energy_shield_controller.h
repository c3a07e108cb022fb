#pragma once

#include "combat/damage/health_modifier.h"
#include "engine/core/curve.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class Damageable;

// Draws fading ripples where a shield is struck, through the properties "_EffectPosition0", "_EffectColor0" and so on
// of the shield's shader, and a glow of its rim through "_RimOpacity". A shield whose rim only glows when it is struck
// is not drawn in between.
class EnergyShieldController : public Component {
 public:
  static constexpr int kShaderSlots = 10;

  struct EffectInstance {
    Vec3 position;  // in the mesh's space
    Color color = kClear;
    float startTime = 0;
  };

  float effectFadeTime = 1;  // seconds
  Curve effectFadeCurve{{0, 1}, {1, 0}};
  // When every slot is busy, a hit joins a ripple that is this near or this faint.
  float mergeEffectDistance = 0;
  float overrideEffectThreshold = 0;
  int numEffectSlots = kShaderSlots;
  bool hitAnimatedRimGlow = true;
  float hitAnimatedRimGlowAmount = 0.5f;

  bool detectCollisions = true;
  bool collisionVelocityBasedEffectStrength = true;
  float collisionRelativeVelocityToEffectStrength = 0.1f;
  Color collisionEffectColor = kWhite;

  virtual void FillFromHierarchy();
  void SetMeshRenderer(Ref<MeshRenderer> renderer);
  // The colour's magnitude is the ripple's strength.
  virtual void ShowEffect(Vec3 worldPosition, Color color);

 protected:
  void WhenCreated() override;
  void WhenContactBegins(const Contact& contact) override;
  void EachFrame() override { UpdateEffects(); }

  virtual void UpdateEffects();

  Ref<MeshRenderer> energyShieldMeshRenderer;

 private:
  EffectInstance* SlotFor(Vec3 localPosition);

  std::vector<EffectInstance> effectInstances;
  bool atRest = false;  // every ripple has faded, and the shader knows
};

// A shield that ripples when its damageable is damaged or healed, in a colour that tells how much is left.
class TRNEnergyShieldController : public EnergyShieldController {
 public:
  Ref<Damageable> damageable;
  Gradient healthBasedColor;
  bool healthBasedRimColor = true;

  bool damageBasedEffectStrength = true;
  float damageToEffectStrength = 0.1f;
  bool overrideDamageEffectColor = false;
  Color damageEffectColorOverride{0.075f, 0.5f, 1, 1};

  bool healBasedEffectStrength = true;
  float healToEffectStrength = 0.1f;
  bool overrideHealEffectColor = false;
  Color healEffectColorOverride{1, 0, 0.5f, 1};

  void FillFromHierarchy() override;
  void OnDamaged(const HealthChange& damage);
  void OnHealed(const HealthChange& healing);

 protected:
  void WhenCreated() override;
  void UpdateEffects() override;

 private:
  Color HealthColor() const;
};

}  // namespace game::Ulvard::Terrolan
