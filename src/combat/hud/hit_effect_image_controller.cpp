/*
 * Listens for damage to its own damageables and those of mounted modules, and flashes an image in
 * answer. Each hit sets the colour and starts a routine that can only raise nextValue.
 * AfterMovement paints the highest value and puts it back to zero, so the image goes dark once no
 * routine is running.
 */
#include "combat/hud/hit_effect_image_controller.h"

#include "combat/damage/damageable.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void HitEffectImageController::WhenStarted() {
  ModuleManager::WhenStarted();
  SetColorAmount(0);
  for (Damageable& damageable : Alive(GetAllInChildren<Damageable>())) Connect(damageable);
}

void HitEffectImageController::OnModuleMounted(Module& mounted) {
  for (Damageable& damageable : Alive(mounted.GetAllInChildren<Damageable>())) Connect(damageable);
}

void HitEffectImageController::OnModuleUnmounted(Module& unmounted) {
  // Inactive ones count too, so that a damageable switched off since it was connected is still let
  // go.
  for (Damageable& damageable : Alive(unmounted.GetAllInChildren<Damageable>(Search::WithInactive)))
    Disconnect(damageable);
}

void HitEffectImageController::Connect(Damageable& damageable) {
  // Forgetting first keeps a single listener, so a damageable found both at the start and on
  // mounting starts one flash for each hit.
  Disconnect(damageable);
  damageable.onDamaged.Listen(
      *this, [this, &damageable](const HealthChange& damage) { ShowEffect(damageable.healthType, damage); });
}

void HitEffectImageController::Disconnect(Damageable& damageable) { damageable.onDamaged.Forget(*this); }

void HitEffectImageController::ShowEffect(const Asset<HealthType>& healthType, const HealthChange& damage) {
  const float strength = damageEffectCurve.Evaluate(Ratio(damage.amount, maxEffectDamageValue));
  m_Color = (healthType ? healthType->m_Color : defaultColor) * strength;
  Animate();
}

void HitEffectImageController::SetColorAmount(float amount) { hitEffectImage->color = m_Color * amount; }

Routine HitEffectImageController::AnimationCoroutine() {
  const float startTime = clocks::Now();
  while (true) {
    const float progress = Progress(clocks::Now() - startTime, animationTime);
    nextValue = std::max(nextValue, colorAmountAnimationCurve.Evaluate(Clamp01(progress)));
    // Checked after the curve is read, so the value at its very end is still shown.
    if (progress >= 1) co_return;
    co_await NextFrame();
  }
}

}  // namespace game::Ulvard::Terrolan
