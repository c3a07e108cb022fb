#pragma once

#include "combat/damage/health_modifier.h"
#include "engine/scene/getters.h"

namespace game::Ulvard::Terrolan {

// A pool of one kind of health. Once destroyed it ignores damage and healing until it is restored or enabled again.
// Its named getters are "CurrentHealth", "WholeHealth" (rounded up), "CurrentHealthFraction" and "Destroyed".
class Damageable : public Component, public NamedGetters {
 public:
  std::string damageableID;
  Asset<HealthType> healthType;
  float startingHealth = 100;
  bool isDamageable = true;
  bool isHealable = true;
  bool canHealAfterDestroyed = false;
  float collisionRelativeVelocityToDamageFactor = 2.5f;  // for each point of contact
  Asset<HealthModifierType> collisionHealthModifierType;

  // A killing blow raises onDestroyed instead of onDamaged.
  Signal<const HealthChange&> onDamaged, onHealed;
  Signal<> onDestroyed, onRestored;

  float HealthCapacity() const { return healthCapacity; }
  virtual void SetHealthCapacity(float capacity);
  float CurrentHealth() const { return currentHealth; }
  float CurrentHealthFraction() const { return Ratio(currentHealth, healthCapacity); }
  // Raises nothing.
  virtual void SetHealth(float health) { currentHealth = Clamp(health, 0.f, healthCapacity); }
  virtual void SetDamageable(bool damageable) { isDamageable = damageable; }
  void SetHealable(bool healable) { isHealable = healable; }
  virtual void SetColliderActivation(bool /*activated*/) {}

  virtual void Damage(const HealthChange& damage);
  virtual void Heal(const HealthChange& healing);
  virtual void OnCollision(const Contact& collision);

  bool Destroyed() const { return destroyed; }
  // Leaves the health as it is.
  void Destroy();
  // `reset` refills it.
  void Restore(bool reset = true);

  Getter FindGetter(std::string_view name) override;

 protected:
  void WhenEnabled() override { Restore(true); }

 private:
  float healthCapacity = 100;
  float currentHealth = 0;
  bool destroyed = false;
};

}  // namespace game::Ulvard::Terrolan
