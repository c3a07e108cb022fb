/*
 * Gathers the child weapons into slots and moves the active state from one to the next as they are
 * equipped.
 */
#include "player/weapons/inventory.h"

namespace game {

// With three weapons, 0 gives 2 and 2 gives 1.
int Inventory::GetLastIndex() const { return equippedIndex > 0 ? equippedIndex - 1 : Count(weapons) - 1; }

int Inventory::GetNextIndex() const { return equippedIndex + 1 < Count(weapons) ? equippedIndex + 1 : 0; }

void Inventory::Init(int equippedAtStart) {
  weapons = GetAllInChildren<WeaponBehaviour>(Search::WithInactive);
  // Equip switches off only the weapon it replaces, so they must all start out inactive.
  for (WeaponBehaviour& weapon : Alive(weapons)) weapon.Object().SetActive(false);
  Equip(equippedAtStart);
}

Ref<WeaponBehaviour> Inventory::Equip(int index) {
  if (!HasIndex(weapons, index) || index == equippedIndex) return equipped;
  if (equipped) equipped->Object().SetActive(false);
  equippedIndex = index;
  equipped = weapons[index];
  equipped->Object().SetActive(true);
  return equipped;
}

}  // namespace game
