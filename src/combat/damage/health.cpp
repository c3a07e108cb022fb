/*
 * Gathers the damageables that count as the vehicle's, and answers questions and gives orders
 * about them as a group. The list is filled from the hierarchy at creation and then follows
 * modules as they are mounted and unmounted. Collisions take a separate path: a contact is raised
 * as onCollisionEnter, to which the receivers found at creation listen, and each of them passes on
 * what touched its own colliders.
 */
#include "combat/damage/health.h"

#include "combat/damage/damage_receiver.h"
#include "combat/damage/damageable.h"
#include "combat/modules/module_mount.h"
#include "engine/physics/contact.h"

namespace game::Ulvard::Terrolan {

void Health::WhenCreated() {
  ModuleManager::WhenCreated();
  for (DamageReceiver& receiver : Alive(GetAllInChildren<DamageReceiver>())) {
    onCollisionEnter.Listen(receiver, &DamageReceiver::OnCollision);
  }
  for (Damageable& damageable : Alive(GetAllInChildren<Damageable>())) {
    if (!IsOnUnmountedModule(damageable)) Include(damageable);
  }
}

// Of two modules under one mount, the one that is not mounted is left out. A damageable without a
// module, or whose module has no mount, counts as the vehicle's. So does one whose mount lies
// outside this object, as when this Health is itself part of a module.
bool Health::IsOnUnmountedModule(const Damageable& damageable) const {
  const Ref<Module> owner = damageable.GetInParents<Module>();
  const Ref<ModuleMount> mount = owner ? owner->GetInParents<ModuleMount>() : nullptr;
  return mount && mount->Object().IsWithin(Object()) && mount->MountedModule() != owner;
}

void Health::Include(Damageable& damageable) {
  // The defaults are applied when a damageable joins the list; one that is already listed keeps
  // its current settings.
  if (!AddUnique(damageables, damageable) || !overrideDamageableDefaultSettings) return;
  damageable.SetDamageable(defaultIsDamageable);
  damageable.SetHealable(defaultIsHealable);
}

void Health::WhenContactBegins(const Contact& contact) {
  if (handleCollisionEvents) onCollisionEnter.Raise(contact);
}

void Health::OnModuleMounted(Module& mounted) {
  for (Damageable& damageable : Alive(DamageablesOf(mounted))) Include(damageable);
}

void Health::OnModuleUnmounted(Module& unmounted) {
  for (Damageable& damageable : Alive(DamageablesOf(unmounted))) Remove(damageables, damageable);
}

// A module with a Health of its own supplies that list, which already leaves out what is unmounted
// there. If the module shares its object with this Health, that list would be this very one, so
// the hierarchy is searched instead, inactive objects included.
Refs<Damageable> Health::DamageablesOf(const Module& owner) const {
  const Ref<Health> ownHealth = owner.Get<Health>();
  if (ownHealth && ownHealth.TryGet() != this) return ownHealth->damageables;
  return owner.GetAllInChildren<Damageable>(Search::WithInactive);
}

void Health::SetDamageableAll(bool damageable) {
  for (Damageable& each : Alive(damageables)) each.SetDamageable(damageable);
}

void Health::SetHealableAll(bool healable) {
  for (Damageable& damageable : Alive(damageables)) damageable.SetHealable(healable);
}

void Health::DestroyAllDamageables() {
  // Destroy does not look at isDamageable, so damageables that are shielded from damage go too,
  // and their health keeps its value.
  for (Damageable& damageable : Alive(damageables)) damageable.Destroy();
}

void Health::ResetHealth() {
  for (Damageable& damageable : Alive(damageables)) damageable.Restore(true);
}

// The member pointer chooses what is summed: two hulls with capacities of 100 and 50 give 150 for
// HealthCapacity. References that have died are skipped.
float Health::Total(const Asset<HealthType>& healthType, float (Damageable::*amount)() const) const {
  float total = 0;
  for (const Ref<Damageable> damageable : damageables) {
    if (damageable && damageable->healthType == healthType) total += std::invoke(amount, *damageable);
  }
  return total;
}

float Health::GetMaxHealthByType(const Asset<HealthType>& healthType) const {
  return Total(healthType, &Damageable::HealthCapacity);
}

float Health::GetCurrentHealthByType(const Asset<HealthType>& healthType) const {
  return Total(healthType, &Damageable::CurrentHealth);
}

float Health::GetCurrentHealthFractionByType(const Asset<HealthType>& healthType) const {
  constexpr float kLeastCapacity = 0.00001f;
  // The tiny addition avoids 0 / 0: a type that the vehicle lacks gives 0, while 50 of 200 still
  // gives about 0.25.
  return GetCurrentHealthByType(healthType) / (kLeastCapacity + GetMaxHealthByType(healthType));
}

// Searches the types of the listed damageables, so a type that none of them has is not found. An
// argument that is not a string gives null as well.
Asset<HealthType> Health::TypeNamed(const GetterValue& name) const {
  const std::string* wanted = std::get_if<std::string>(&name);
  for (const Ref<Damageable> damageable : damageables) {
    if (wanted && damageable && damageable->healthType && damageable->healthType->name == *wanted)
      return damageable->healthType;
  }
  return nullptr;
}

Getter Health::FindGetter(std::string_view name) {
  const auto byTypeName = [this](auto total) -> Getter {
    // The name is looked up at each call, so the getter keeps up with modules that come and go. It
    // holds a bare pointer to this Health and must not outlive it.
    return [this, total](const GetterValue& type) { return (this->*total)(TypeNamed(type)); };
  };
  if (name == "GetMaxHealthByType") return byTypeName(&Health::GetMaxHealthByType);
  if (name == "GetCurrentHealthByType") return byTypeName(&Health::GetCurrentHealthByType);
  if (name == "GetCurrentHealthFractionByType") return byTypeName(&Health::GetCurrentHealthFractionByType);
  return nullptr;
}

}  // namespace game::Ulvard::Terrolan
