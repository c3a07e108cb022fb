#pragma once

#include "combat/damage/health_modifier.h"
#include "combat/modules/module_manager.h"
#include "engine/scene/getters.h"

namespace game::Ulvard::Terrolan {

class Damageable;

// All the health of a vehicle: its own damageables and those of its mounted modules. It sits beside the body, whose
// collisions it hands to the receivers. The three totals are named getters too, taking a health type's name.
class Health : public ModuleManager, public NamedGetters {
 public:
  bool handleCollisionEvents = true;
  bool overrideDamageableDefaultSettings = false;
  bool defaultIsDamageable = true;
  bool defaultIsHealable = true;

  Signal<const Contact&> onCollisionEnter;

  void SetDamageableAll(bool damageable);
  void SetHealableAll(bool healable);
  void DestroyAllDamageables();
  virtual void ResetHealth();

  virtual float GetMaxHealthByType(const Asset<HealthType>& healthType) const;
  virtual float GetCurrentHealthByType(const Asset<HealthType>& healthType) const;
  virtual float GetCurrentHealthFractionByType(const Asset<HealthType>& healthType) const;
  const Refs<Damageable>& Damageables() const { return damageables; }

  Getter FindGetter(std::string_view name) override;

 protected:
  void WhenCreated() override;
  void WhenContactBegins(const Contact& contact) override;
  void OnModuleMounted(Module& mounted) override;
  void OnModuleUnmounted(Module& unmounted) override;

 private:
  void Include(Damageable& damageable);
  bool IsOnUnmountedModule(const Damageable& damageable) const;
  Refs<Damageable> DamageablesOf(const Module& owner) const;
  float Total(const Asset<HealthType>& healthType, float (Damageable::*amount)() const) const;
  Asset<HealthType> TypeNamed(const GetterValue& name) const;

  Refs<Damageable> damageables;
};

}  // namespace game::Ulvard::Terrolan
