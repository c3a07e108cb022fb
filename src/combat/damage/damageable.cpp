/*
 * Keeps current health between 0 and the capacity, and turns a blow that brings it to 0 into
 * destruction. Signals go out after the state has changed, so listeners read the new values.
 */
#include "combat/damage/damageable.h"

#include "engine/physics/contact.h"

namespace game::Ulvard::Terrolan {

// Lowering the capacity cuts the health, but raising it does not refill: 100 lowered to 60 stays
// 60 when the capacity returns to 100.
void Damageable::SetHealthCapacity(float capacity) {
  healthCapacity = std::max(capacity, 0.f);
  currentHealth = std::min(currentHealth, healthCapacity);
}

void Damageable::Damage(const HealthChange& damage) {
  if (destroyed || !isDamageable) return;
  currentHealth = std::max(currentHealth - damage.amount, 0.f);
  if (currentHealth > 0) {
    onDamaged.Raise(damage);
  } else {
    Destroy();
  }
}

void Damageable::Heal(const HealthChange& healing) {
  if (destroyed || !isHealable) return;
  currentHealth = Clamp(currentHealth + healing.amount, 0.f, healthCapacity);
  onHealed.Raise(healing);
}

void Damageable::OnCollision(const Contact& collision) {
  // With the factor at 2.5, a relative speed of 4 costs 10 for each contact point, so three points
  // cost 30.
  const float damage = Length(collision.relativeVelocity) * collisionRelativeVelocityToDamageFactor;
  for (const ContactPoint& contact : collision.points) Damage({damage, contact.point, collisionHealthModifierType});
}

void Damageable::Destroy() {
  // The flag is set before the signal, so a listener that calls Destroy again does not raise it
  // twice.
  if (!std::exchange(destroyed, true)) onDestroyed.Raise();
}

void Damageable::Restore(bool reset) {
  destroyed = false;
  if (reset) currentHealth = healthCapacity;
  onRestored.Raise();
}

Getter Damageable::FindGetter(std::string_view name) {
  if (name == "CurrentHealth") return [this](const GetterValue&) { return CurrentHealth(); };
  if (name == "WholeHealth") return [this](const GetterValue&) { return TruncateToInt(std::ceil(currentHealth)); };
  if (name == "CurrentHealthFraction") return [this](const GetterValue&) { return CurrentHealthFraction(); };
  if (name == "Destroyed") return [this](const GetterValue&) { return Destroyed(); };
  return nullptr;
}

}  // namespace game::Ulvard::Terrolan
