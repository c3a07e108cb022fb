#pragma once

#include "combat/damage/health_modifier.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class DamageReceiver;
class Module;
class ModuleMount;

// Sends what strikes some of a vehicle's receivers to the damageable of whatever module is on a mount, such as a
// shield generator, and relays that damageable's events.
class DamageableModuleLinker : public Component {
 public:
  Ref<ModuleMount> moduleMount;
  Refs<DamageReceiver> damageReceivers;

  Signal<const HealthChange&> onDamageableModuleDamaged, onDamageableModuleHealed;
  Signal<> onDamageableModuleDestroyed, onDamageableModuleRestored;

  void FillFromHierarchy();

 protected:
  void WhenCreated() override;

  virtual void OnModuleMounted(Ref<Module> mounted);
  virtual void OnModuleUnmounted(Ref<Module> unmounted);
  virtual void OnDamageableModuleDamaged(const HealthChange& damage) { onDamageableModuleDamaged.Raise(damage); }
  virtual void OnDamageableModuleHealed(const HealthChange& healing) { onDamageableModuleHealed.Raise(healing); }
  virtual void OnDamageableModuleDestroyed() { onDamageableModuleDestroyed.Raise(); }
  virtual void OnDamageableModuleRestored() { onDamageableModuleRestored.Raise(); }
};

// Also lends the vehicle's shield mesh to the mounted generator, to draw its ripples on.
class ShieldModuleLinker : public DamageableModuleLinker {
 public:
  Ref<MeshRenderer> energyShieldMeshRenderer;

 protected:
  void OnModuleMounted(Ref<Module> mounted) override;
  void OnModuleUnmounted(Ref<Module> unmounted) override;
};

}  // namespace game::Ulvard::Terrolan
