/*
 * Draws one of two weapons while hiding the other, and passes shots on to the one drawn.
 */
#include "player/simple/character_base.h"

#include "sandbox/actors/enemy.h"
#include "sandbox/pickups/weapon_base.h"

namespace game {

void CharacterBase::Swap(const Ref<WeaponBase>& drawn, const Ref<WeaponBase>& holstered) {
  currentWeapon = drawn;
  holstered->Object().SetActive(false);
  drawn->Object().SetActive(true);
  // Raised last, so listeners already find the new weapon in hand.
  OnWeaponChanged->Raise();
}

void CharacterBase::Shoot() {
  currentWeapon->Shoot();
  // exchange returns the old flag, so only the first shot gets past here.
  if (std::exchange(isActive, true)) return;
  for (Enemy& enemy : Alive(FindAll<Enemy>())) enemy.SetEnabled(true);
}

}  // namespace game
