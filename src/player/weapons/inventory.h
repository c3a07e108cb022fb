#pragma once

#include "player/weapons/weapon_behaviour.h"

namespace game {

// The slots with a meaning of their own; those below them hold firearms.
namespace slot {

inline constexpr int kSpawner = 5;  // and gravity gun
inline constexpr int kBazooka = 6;
inline constexpr int kToolGun = 7;
inline constexpr int kFlameThrower = 8;
inline constexpr int kWaterGun = 9;
inline constexpr int kCount = 10;

}  // namespace slot

// Weapons in numbered slots, of which one is in hand.
class InventoryBehaviour : public Component {
 public:
  // The slots before and after the equipped one; both wrap round.
  virtual int GetLastIndex() const = 0;
  virtual int GetNextIndex() const = 0;
  virtual Ref<WeaponBehaviour> GetEquipped() const = 0;
  virtual int GetEquippedIndex() const = 0;
  virtual void Init(int equippedAtStart) = 0;
  // Gives the weapon that is then in hand. A slot that does not exist changes nothing.
  virtual Ref<WeaponBehaviour> Equip(int index) = 0;
  // Empty for a slot that does not exist.
  virtual Ref<WeaponBehaviour> GetWeaponByIndex(int index) const = 0;
};

// Its slots are the weapons under its object, in the order of the tree. Only the equipped one is active.
class Inventory : public InventoryBehaviour {
 public:
  const Refs<WeaponBehaviour>& Weapons() const { return weapons; }

  int GetLastIndex() const override;
  int GetNextIndex() const override;
  Ref<WeaponBehaviour> GetEquipped() const override { return equipped; }
  int GetEquippedIndex() const override { return equippedIndex; }
  void Init(int equippedAtStart) override;
  Ref<WeaponBehaviour> Equip(int index) override;
  Ref<WeaponBehaviour> GetWeaponByIndex(int index) const override { return ElementOr(weapons, index); }

 private:
  Refs<WeaponBehaviour> weapons;
  Ref<WeaponBehaviour> equipped;
  int equippedIndex = -1;
};

}  // namespace game
