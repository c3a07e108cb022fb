/*
 * Follows a mount and rewires a fixed set of receivers to whatever module it carries. Mounting
 * subscribes to the module's damageable and points the receivers at it; unmounting undoes both.
 * The shield variant runs these steps first and then hands its mesh to the module's shield
 * controller, or takes it back.
 */
#include "combat/damage/module_linkers.h"

#include "combat/damage/damage_receiver.h"
#include "combat/damage/damageable.h"
#include "combat/damage/energy_shield_controller.h"
#include "combat/modules/module_mount.h"

namespace game::Ulvard::Terrolan {

void DamageableModuleLinker::FillFromHierarchy() { moduleMount = Get<ModuleMount>(); }

void DamageableModuleLinker::WhenCreated() {
  moduleMount->onModuleMounted.Listen(*this, &DamageableModuleLinker::OnModuleMounted);
  moduleMount->onModuleUnmounted.Listen(*this, &DamageableModuleLinker::OnModuleUnmounted);
  // A module mounted before this point raised its signal unheard, so it is linked here.
  if (const Ref<Module> mounted = moduleMount->MountedModule()) OnModuleMounted(mounted);
}

void DamageableModuleLinker::OnModuleMounted(Ref<Module> mounted) {
  const Ref<Damageable> damageable = mounted->Get<Damageable>();
  // A module without a damageable leaves the receivers as they are.
  if (!damageable) return;
  damageable->onDamaged.Listen(*this, &DamageableModuleLinker::OnDamageableModuleDamaged);
  damageable->onHealed.Listen(*this, &DamageableModuleLinker::OnDamageableModuleHealed);
  damageable->onDestroyed.Listen(*this, &DamageableModuleLinker::OnDamageableModuleDestroyed);
  damageable->onRestored.Listen(*this, &DamageableModuleLinker::OnDamageableModuleRestored);
  for (DamageReceiver& receiver : Alive(damageReceivers)) receiver.SetDamageable(damageable);
}

void DamageableModuleLinker::OnModuleUnmounted(Ref<Module> unmounted) {
  if (const Ref<Damageable> damageable = unmounted->Get<Damageable>()) {
    // Without these calls, the events of a module that has been taken off would still be relayed.
    damageable->onDamaged.Forget(*this);
    damageable->onHealed.Forget(*this);
    damageable->onDestroyed.Forget(*this);
    damageable->onRestored.Forget(*this);
  }
  // Hits on these receivers then reach just their other listeners, until another module is
  // mounted.
  for (DamageReceiver& receiver : Alive(damageReceivers)) receiver.SetDamageable(nullptr);
}

void ShieldModuleLinker::OnModuleMounted(Ref<Module> mounted) {
  DamageableModuleLinker::OnModuleMounted(mounted);
  if (const auto shield = mounted->Get<EnergyShieldController>()) shield->SetMeshRenderer(energyShieldMeshRenderer);
}

void ShieldModuleLinker::OnModuleUnmounted(Ref<Module> unmounted) {
  DamageableModuleLinker::OnModuleUnmounted(unmounted);
  // SetMeshRenderer clears the ripples from the vehicle's mesh before letting it go, and with no
  // renderer the controller ignores further hits.
  if (const auto shield = unmounted->Get<EnergyShieldController>()) shield->SetMeshRenderer(nullptr);
}

}  // namespace game::Ulvard::Terrolan
