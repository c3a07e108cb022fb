/*
 * Rewrites the counter on weapon changes, shots and reloads, listening only while enabled.
 */
#include "sandbox/pickups/ammo_counter.h"

#include "engine/ui/graphic.h"
#include "player/simple/character_base.h"
#include "sandbox/pickups/weapon_base.h"

namespace game {

void AmmoCounter::WhenEnabled() {
  CharacterBase::OnWeaponChanged->Listen(*this, &AmmoCounter::UpdateUI);
  WeaponBase::OnShooded->Listen(*this, &AmmoCounter::UpdateUI);
}

void AmmoCounter::WhenDisabled() {
  CharacterBase::OnWeaponChanged->Forget(*this);
  WeaponBase::OnShooded->Forget(*this);
}

void AmmoCounter::UpdateUI() {
  // Reads the current weapon afresh, whichever gun raised the signal; 7 loaded and 30 in reserve
  // show as 7/30.
  const WeaponBase& gun = *CharacterBase::Instance()->CurrentWeapon();
  countTmp->text = fmt::format("{}/{}", gun.CurrentMagazineCount(), gun.CurrentAmmoCount());
}

}  // namespace game
