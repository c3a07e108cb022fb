/*
 * Describes a weapon module by speed, range and damage per health type, each with a bar measured
 * against the best weapon in the catalogue. The maxima are gathered when the list of modules
 * arrives, so that has to happen before the first weapon is shown. What counts as a weapon is left
 * to the gun and missile variants, and a module without one is declined so that another specialist
 * can take it.
 */
#include "combat/loadout/weapon_stats.h"

#include "combat/damage/health_modifier.h"
#include "combat/menus/menu_items.h"
#include "combat/weapons/gun_weapon.h"
#include "combat/weapons/missile_weapon.h"

namespace game::Ulvard::Terrolan {

void WeaponStatsOverrideController::OnModulesListUpdated(const Refs<Module>& modules) {
  maxSpeed = maxRange = 0;
  // One maximum per health type, in the same order as damageStatsHealthTypes. Starting again from
  // 0 keeps weapons of an earlier list from affecting the bars.
  maxDamageByHealthType.assign(damageStatsHealthTypes.size(), 0);
  for (const Module& module : Alive(modules)) {
    const Ref<Weapon> weapon = WeaponOf(module);
    // A weapon turned away here is left out of the range and damage maxima as well as the speed.
    if (!weapon || !CountsTowardMaxima(*weapon)) continue;
    maxSpeed = std::max(maxSpeed, weapon->Speed());
    maxRange = std::max(maxRange, weapon->Range());
    for (int type = 0; type < Count(damageStatsHealthTypes); ++type)
      maxDamageByHealthType[type] = std::max(maxDamageByHealthType[type], weapon->Damage(damageStatsHealthTypes[type]));
  }
}

bool WeaponStatsOverrideController::ShowStats(Module& module) {
  const Ref<Weapon> weapon = WeaponOf(module);
  if (!weapon) return false;
  statsController->SetHeading(module.label, module.description);
  AddRow("SPEED", weapon->Speed(), "M/S", maxSpeed);
  AddRow("RANGE", weapon->Range(), "M", maxRange);
  for (int type = 0; type < Count(damageStatsHealthTypes); ++type) {
    const Asset<HealthType>& healthType = damageStatsHealthTypes[type];
    AddRow(InCapitals(healthType->name) + " DMG", weapon->Damage(healthType), "DPS",
           ElementOr(maxDamageByHealthType, type));
  }
  return true;
}

void WeaponStatsOverrideController::AddRow(std::string_view label, float value, std::string_view unit, float best) {
  const bool finite = IsFinite(value);
  const std::string number = finite ? std::to_string(TruncateToInt(value)) : infiniteValueDisplay;
  // A finite 450.7 with the unit M/S reads "450 M/S", its fraction cut off rather than rounded. An
  // infinite value shows the configured text with the same unit, and a full bar.
  statsController->GetStatsInstance().Set(label, fmt::format("{} {}", number, unit), finite ? Ratio(value, best) : 1);
}

Ref<Weapon> GunWeaponStatsOverrideController::WeaponOf(const Module& module) const {
  // Inactive objects are searched too, so a weapon is found even on a module that is switched off.
  return module.GetInChildren<GunWeapon>(Search::WithInactive);
}

bool GunWeaponStatsOverrideController::CountsTowardMaxima(const Weapon& weapon) const {
  // A gun of infinite speed would make the maximum infinite, and the bars of finite guns could no
  // longer be compared with it.
  return IsFinite(weapon.Speed());
}

Ref<Weapon> MissileWeaponStatsOverrideController::WeaponOf(const Module& module) const {
  return module.GetInChildren<MissileWeapon>(Search::WithInactive);
}

}  // namespace game::Ulvard::Terrolan
