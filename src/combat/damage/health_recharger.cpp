/*
 * Notes when the damageable was last hurt or destroyed, and each frame compares those times with
 * the pauses to restore or recharge it.
 */
#include "combat/damage/health_recharger.h"

#include "combat/damage/damageable.h"

namespace game::Ulvard::Terrolan {

void HealthRecharger::FillFromHierarchy() { damageable = GetInChildren<Damageable>(); }

void HealthRecharger::WhenCreated() {
  damageable->onDamaged.Listen(*this, &HealthRecharger::OnDamaged);
  damageable->onDestroyed.Listen(*this, &HealthRecharger::OnDestroyed);
}

void HealthRecharger::EachFrame() {
  if (!damageable) return;
  // Restoring comes before Recharge, which skips a destroyed damageable, so refilling can begin in
  // the same frame.
  if (damageable->Destroyed() && restoreAfterDestroyed && clocks::Now() - destroyedTime > restoreDelay) {
    damageable->Restore(restoreFullHealthImmediately);
  }
  Recharge();
}

void HealthRecharger::Recharge() {
  if (damageable->Destroyed() || clocks::Now() - lastDamageTime < damageRechargePause) return;
  // At 100 per second, a frame of 0.02 seconds adds 2. SetHealth stops at the capacity and raises
  // no onHealed.
  damageable->SetHealth(damageable->CurrentHealth() + healthRechargeRate * clocks::Delta());
}

}  // namespace game::Ulvard::Terrolan
