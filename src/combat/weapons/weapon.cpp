/*
 * Passes the Triggerable's events on to the weapon's units, and charges for them. A start event
 * sets the units going until a stop, with per-second costs paid every frame in between; an action
 * event fires once and pays the other costs. Both ask CanTriggerWeapon first. In sequential mode
 * nextTriggerIndex says whose turn it is, and in simultaneous mode all units act together.
 */
#include "combat/weapons/weapon.h"

#include "combat/modules/module.h"
#include "combat/triggers/triggerable.h"
#include "combat/units/weapon_unit.h"

namespace game::Ulvard::Terrolan {

void Weapon::FillFromHierarchy() {
  triggerable = Get<Triggerable>();
  weaponUnits = GetAllInChildren<WeaponUnit>();
}

void Weapon::WhenCreated() {
  this->module = GetInChildren<Module>();
  // The triggerable is used unchecked here and in FireRate, so it must be set before creation.
  triggerable->onStartTriggering.Listen(*this, &Weapon::StartTriggering);
  triggerable->onStopTriggering.Listen(*this, &Weapon::StopTriggering);
  triggerable->onAction.Listen(*this, &Weapon::TriggerOnce);
  firingConditions.Initialize();
  nextTriggerIndex = weaponUnits.empty() ? -1 : 0;
}

float Weapon::Damage(const Asset<HealthType>& healthType) const {
  float damage = 0;
  for (const WeaponUnit& unit : Alive(weaponUnits)) damage += unit.Damage(healthType);
  // Two units of 10 damage on automatic with an interval of 0.5 s give 20 * 2 = 40 a second. In
  // the other modes the rate is 1, so the result is 20 a shot.
  return damage * FireRate();
}

// The first unit speaks for them all, here and in Range.
float Weapon::Speed() const { return weaponUnits.empty() ? 0 : weaponUnits.front()->Speed(); }

float Weapon::Range() const { return weaponUnits.empty() ? 0 : weaponUnits.front()->Range(); }

float Weapon::FireRate() const {
  return triggerable->triggerMode == Triggerable::TriggerMode::Automatic ? Ratio(1, triggerable->actionInterval) : 1;
}

void Weapon::Aim(Vec3 point) {
  for (const Ref<WeaponUnit> unit : weaponUnits) unit->Aim(point);
}

void Weapon::ClearAim() {
  for (const Ref<WeaponUnit> unit : weaponUnits) unit->ClearAim();
}

bool Weapon::CanTriggerWeapon() const {
  if ((module && !module->IsActivated()) || !firingConditions.ConditionsMet() || !UnitsCanTrigger()) return false;
  return std::ranges::all_of(resourceHandlers,
                             [this](const ResourceHandler& cost) { return cost.Ready(NumResourceChanges()); });
}

bool Weapon::UnitsCanTrigger() const {
  // A missing unit does not hold back the rest, but in simultaneous mode one unit that cannot fire
  // blocks the whole weapon.
  const auto canTrigger = [](Ref<WeaponUnit> unit) { return !unit || unit->CanTrigger(); };
  return IsSequential() ? canTrigger(ElementOr(weaponUnits, nextTriggerIndex))
                        : std::ranges::all_of(weaponUnits, canTrigger);
}

int Weapon::NumResourceChanges() const {
  // Four units firing together cost four changes, or one if usage is not counted per unit. In
  // sequential mode one unit fires at a time, so it is one.
  return IsSequential() || !applyResourceUsagePerWeaponUnit ? 1 : NumWeaponUnits();
}

void Weapon::PayCosts(bool perSecond) const {
  for (const ResourceHandler& cost : resourceHandlers) {
    if (cost.perSecond == perSecond) cost.Implement(NumResourceChanges());
  }
}

void Weapon::StartTriggering() {
  if (!CanTriggerWeapon()) return;
  if (IsSequential()) {
    StartTriggeringWeaponUnit(nextTriggerIndex);
    // In the other modes the action has already moved on to the next unit.
    if (triggerable->triggerMode == Triggerable::TriggerMode::OnOff) IterateWeaponUnits();
  } else {
    for (int index = 0; index < NumWeaponUnits(); ++index) StartTriggeringWeaponUnit(index);
  }
  triggering = true;
}

void Weapon::StopTriggering() {
  // Every unit is stopped, not just the next one, since the index may have moved on from the unit
  // that was started.
  for (int index = 0; index < NumWeaponUnits(); ++index) StopTriggeringWeaponUnit(index);
  triggering = false;
}

void Weapon::TriggerOnce() {
  if (!CanTriggerWeapon()) return;
  if (IsSequential()) {
    TriggerWeaponUnitOnce(nextTriggerIndex);
    IterateWeaponUnits();
  } else {
    for (int index = 0; index < NumWeaponUnits(); ++index) TriggerWeaponUnitOnce(index);
  }
  PayCosts(false);
}

void Weapon::StartTriggeringWeaponUnit(int index) {
  if (const Ref<WeaponUnit> unit = ElementOr(weaponUnits, index)) unit->StartTriggering();
}

void Weapon::StopTriggeringWeaponUnit(int index) {
  if (const Ref<WeaponUnit> unit = ElementOr(weaponUnits, index)) unit->StopTriggering();
  if (specifySequentialFiringStartIndex) nextTriggerIndex = sequentialFiringStartIndex;
}

void Weapon::TriggerWeaponUnitOnce(int index) {
  if (const Ref<WeaponUnit> unit = ElementOr(weaponUnits, index)) unit->TriggerOnce();
}

void Weapon::IterateWeaponUnits() {
  // Three units take turns as 0, 1, 2, 0.
  if (++nextTriggerIndex >= NumWeaponUnits()) nextTriggerIndex = 0;
}

void Weapon::EachFrame() {
  if (triggering) OnWeaponTriggering();
}

void Weapon::OnWeaponTriggering() {
  if (CanTriggerWeapon()) {
    PayCosts(true);
  } else {
    // This also clears triggering, so a weapon that runs out stays stopped until another start
    // event, even if its resources come back.
    StopTriggering();
  }
}

}  // namespace game::Ulvard::Terrolan
