#pragma once

#include "combat/damage/health_modifier.h"
#include "combat/modules/module_manager.h"
#include "engine/core/curve.h"

namespace engine {
class Image;
}

namespace game::Ulvard::Terrolan {

class Damageable;

// Flashes a full-screen image when its vehicle is hit, in the colour of the kind of health that took the blow.
// Overlapping flashes show the strongest.
class HitEffectImageController : public ModuleManager {
 public:
  Color defaultColor = kWhite;  // for a damageable without a health type
  float maxEffectDamageValue = 1000;
  Curve damageEffectCurve;          // the strength, over 0..1 of that damage
  Curve colorAmountAnimationCurve;  // over 0..1 of the flash
  float animationTime = 0;          // seconds
  Ref<Image> hitEffectImage;

  virtual void Connect(Damageable& damageable);
  virtual void Disconnect(Damageable& damageable);
  virtual void ShowEffect(const Asset<HealthType>& healthType, const HealthChange& damage);
  virtual void SetColorAmount(float amount);
  virtual void Animate() { Start(AnimationCoroutine()); }

 protected:
  void WhenStarted() override;
  void AfterMovement() override { SetColorAmount(std::exchange(nextValue, 0)); }
  void OnModuleMounted(Module& mounted) override;
  void OnModuleUnmounted(Module& unmounted) override;
  virtual Routine AnimationCoroutine();

 private:
  Color m_Color = kClear;
  float nextValue = 0;
};

}  // namespace game::Ulvard::Terrolan
