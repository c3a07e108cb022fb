#pragma once

#include "combat/resources/resource_handler.h"
#include "combat/variables/conditions.h"

namespace game::Ulvard::Terrolan {

struct HealthType;
class Module;
class Triggerable;
class WeaponUnit;

// Something that can be pointed at a place in the world.
class IAimer {
 public:
  virtual void Aim(Vec3 point) = 0;
  virtual void ClearAim() = 0;

 protected:
  ~IAimer() = default;
};

enum class MultiWeaponFiringMode { Simultaneous, Sequential };

// Fires its units (barrels) together or in turn as its Triggerable asks, for as long as its conditions hold and its
// costs can be paid.
class Weapon : public Component, public IAimer {
 public:
  Ref<Triggerable> triggerable;
  Refs<WeaponUnit> weaponUnits;
  Conditions firingConditions;
  MultiWeaponFiringMode multiWeaponFiringMode = MultiWeaponFiringMode::Simultaneous;
  // Whether each stop makes this unit the next to fire.
  bool specifySequentialFiringStartIndex = false;
  int sequentialFiringStartIndex = 0;
  bool applyResourceUsagePerWeaponUnit = true;
  std::vector<ResourceHandler> resourceHandlers;

  virtual void FillFromHierarchy();

  // These four answer for a template too. Damage is that of all its units together, times the rate of fire.
  virtual float Damage(const Asset<HealthType>& healthType) const;
  virtual float Speed() const;
  virtual float Range() const;
  virtual float FireRate() const;  // per second

  void Aim(Vec3 point) override;
  void ClearAim() override;
  virtual bool CanTriggerWeapon() const;

 protected:
  void WhenCreated() override;
  void EachFrame() override;

  virtual void StartTriggering();
  virtual void StopTriggering();
  virtual void TriggerOnce();
  virtual void StartTriggeringWeaponUnit(int index);
  virtual void StopTriggeringWeaponUnit(int index);
  virtual void TriggerWeaponUnitOnce(int index);
  // On every frame between start and stop.
  virtual void OnWeaponTriggering();
  virtual void IterateWeaponUnits();

  Ref<Module> module;

 private:
  bool IsSequential() const { return multiWeaponFiringMode == MultiWeaponFiringMode::Sequential; }
  int NumWeaponUnits() const { return Count(weaponUnits); }
  bool UnitsCanTrigger() const;
  int NumResourceChanges() const;
  void PayCosts(bool perSecond) const;

  int nextTriggerIndex = -1;
  bool triggering = false;
};

}  // namespace game::Ulvard::Terrolan
