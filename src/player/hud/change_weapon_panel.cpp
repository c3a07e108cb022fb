/*
 * Switches the character between the slots `graIndex` and `defaultIndex`. The signals for a taken
 * weapon only move `defaultIndex` and change the picture; equipping is asked for at the start and
 * by the two button handlers, which do nothing if their slot is already in hand.
 */
#include "player/hud/change_weapon_panel.h"

#include "engine/ui/controls.h"
#include "player/character/character.h"
#include "player/weapons/weapon.h"
#include "sandbox/commands/respawn_buttons.h"
#include "sandbox/pickups/weapon_holder.h"
#include "sandbox/tools/gravy_button.h"

namespace game {

namespace {

int EquippedSlot() { return Character::Instance()->GetInventory()->GetEquippedIndex(); }

}  // namespace

void ChangeWeaponPanel::WhenCreated() {
  mainGunButton->Clicked.Listen(*this, &ChangeWeaponPanel::MainGunButtn_OnClick);
  gravyGunButton->Clicked.Listen(*this, &ChangeWeaponPanel::GravyGun_OnClick);
}

void ChangeWeaponPanel::WhenStarted() {
  // Only this call equips anything; the next one just loads the main gun's icon.
  Character::Instance()->OnTryInventoryNext(graIndex);
  SetDefaultIndex(defaultIndex);
}

// Listening is paired with WhenDisabled, so a weapon taken while the panel is disabled changes
// neither slot nor picture.
void ChangeWeaponPanel::WhenEnabled() {
  WeaponHolder::OnWeaponTaken->Listen(*this, &ChangeWeaponPanel::SetDefaultIndex);
  ContinueWithBazookaButton::OnWeaponTaken->Listen(*this, &ChangeWeaponPanel::SetDefaultIndex);
}

void ChangeWeaponPanel::WhenDisabled() {
  WeaponHolder::OnWeaponTaken->Forget(*this);
  ContinueWithBazookaButton::OnWeaponTaken->Forget(*this);
}

void ChangeWeaponPanel::SetDefaultIndex(int index) {
  const auto weapon = Character::Instance()->GetInventory()->GetWeaponByIndex(index).As<Tolvane::Karvesk::Weapon>();
  // If the slot yields no weapon of this type, the old index and picture stay together.
  if (!weapon) return;
  defaultIndex = index;
  currentWeaponImage->sprite = weapon->icon;
  isInit = true;
}

void ChangeWeaponPanel::MainGunButtn_OnClick() {
  if (EquippedSlot() == defaultIndex) return;
  // Comes before the slot changes, so that a press on the gravity gun's button does not outlast
  // the switch.
  if (gravyButton) gravyButton->Release();
  Character::Instance()->OnTryInventoryNext(defaultIndex);
}

void ChangeWeaponPanel::GravyGun_OnClick() {
  if (EquippedSlot() != graIndex) Character::Instance()->OnTryInventoryNext(graIndex);
}

void ChangeWeaponPanel::Swap() {
  if (EquippedSlot() == graIndex) {
    MainGunButtn_OnClick();
  } else {
    GravyGun_OnClick();
  }
}

}  // namespace game
