#pragma once

#include "combat/loadout/stats_controllers.h"

namespace game::Ulvard::Terrolan {

struct HealthType;
class Weapon;

// Base of what shows one kind of weapon's speed, range and damage, each against the best of that kind.
class WeaponStatsOverrideController : public ModuleStatsOverrideController {
 public:
  std::string infiniteValueDisplay = "-";
  std::vector<Asset<HealthType>> damageStatsHealthTypes;

  void OnModulesListUpdated(const Refs<Module>& modules) override;
  bool ShowStats(Module& module) override;

 protected:
  // Empty when the module is not of its kind.
  virtual Ref<Weapon> WeaponOf(const Module& module) const = 0;
  virtual bool CountsTowardMaxima(const Weapon&) const { return true; }

 private:
  void AddRow(std::string_view label, float value, std::string_view unit, float best);

  float maxSpeed = 0, maxRange = 0;
  std::vector<float> maxDamageByHealthType;
};

// For guns. Those whose shots take no time count toward no maximum.
class GunWeaponStatsOverrideController : public WeaponStatsOverrideController {
 protected:
  Ref<Weapon> WeaponOf(const Module& module) const override;
  bool CountsTowardMaxima(const Weapon& weapon) const override;
};

// For launchers.
class MissileWeaponStatsOverrideController : public WeaponStatsOverrideController {
 protected:
  Ref<Weapon> WeaponOf(const Module& module) const override;
};

}  // namespace game::Ulvard::Terrolan
