/*
 * Carries out the actions of the hands: starting one raises a flag such as reloading or meleeing
 * and plays a clip on the arms, and the flag then blocks other actions. A shot may lead on to
 * bolting or to a reload, at once or after a delay. A weapon change runs over several frames: it
 * holsters, swaps, refreshes the cached weapon, scope and magazine, and draws again. The refresh
 * also lowers the flags, because the clips that they belong to are gone with the old graph.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "player/character/animator_names.h"
#include "player/character/character.h"
#include "player/controls/sandbox_link.h"
#include "player/weapons/attachment_manager.h"
#include "player/weapons/weapon.h"
#include "sandbox/tools/gravy_button.h"
#include "sandbox/tools/weapon_gravy_gun.h"

// What the character's hands do: firing, reloading, changing weapons, the grenade and the knife.
namespace game {

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kQuickFade = 0.05f;  // seconds
constexpr float kThrowingArmFade = 0.15f;

}  // namespace

bool Character::IsShotDue() const {
  // The rate is in shots a minute: at 600, 60 / 600 leaves 0.1 seconds between shots, and exactly
  // 0.1 elapsed is not yet enough.
  return clocks::RealStepNow() - lastShotTime > kSecondsPerMinute / equippedWeapon->GetRateOfFire();
}

void Character::Fire() {
  // Counts within one hold of the trigger; OnTryFire sets it back to 0.
  ++shotsFired;
  lastShotTime = clocks::RealStepNow();
  // The scope's spread multiplier applies only while aiming; from the hip the weapon gets 1.
  equippedWeapon->Fire(aiming ? equippedWeaponScope->GetMultiplierSpread() : 1);

  const int index = inventory->GetEquippedIndex();
  const bool sprays = index == slot::kFlameThrower || index == slot::kWaterGun;
  // These two skip only the arms' clip; the ammunition checks below still apply to them.
  if (!sprays) characterAnimator->CrossFade(arms_state::kFire, kQuickFade, layerOverlay);

  // Asked after the shot, so a bolt-action weapon that has just run dry goes to the reload and
  // works no bolt.
  if (equippedWeapon->HasAmmunition()) {
    if (equippedWeapon->IsBoltAction()) SetBolting(true);
  } else if (equippedWeapon->GetAutomaticallyReloadOnEmpty()) {
    Start(ReloadAutomatically());
  }
  // The bazooka reloads at once, whatever the setting above. A delayed reload that wakes while
  // this one is under way sees the reloading flag and does nothing.
  if (index == slot::kBazooka) PlayReloadAnimation();
}

Routine Character::ReloadAutomatically() {
  // Kept so that a weapon change during the delay can be noticed.
  const Ref<WeaponBehaviour> emptied = equippedWeapon;
  co_await Seconds(emptied->GetAutomaticallyReloadOnEmptyDelay());
  // During the wait the player may have changed weapon, begun a reload or gained ammunition.
  // PlayReloadAnimation works on whatever is equipped now, so without the first test it could
  // reload a different weapon.
  if (equippedWeapon == emptied && !reloading && !emptied->HasAmmunition()) PlayReloadAnimation();
}

// No touch control reloads, so a weapon whose reload was cut short would stay empty for good.
void Character::ResumeInterruptedReload() {
  if (!equippedWeapon || equippedWeapon->HasAmmunition()) return;
  // The bazooka is named because Fire reloads it by its slot and not by this setting.
  if (equippedWeapon->GetAutomaticallyReloadOnEmpty() || inventory->GetEquippedIndex() == slot::kBazooka) {
    Start(ReloadAutomatically());
  }
}

// Needs an equipped weapon. The caller decides whether a reload is allowed.
void Character::PlayReloadAnimation() {
  characterAnimator->Play(equippedWeapon->ReloadState(), layerActions);
  reloading = true;
  characterAnimator->SetBool(AHashes::Reloading, true);
  equippedWeapon->Reload();
}

void Character::SetAmmunitionFull() { equippedWeapon.As<Tolvane::Karvesk::Weapon>()->SetAmmunitionTotal(); }

// Stopping this routine during the wait leaves the old weapon equipped, and whenEquipped is then
// not called.
Routine Character::Equip(int index, std::function<void()> whenEquipped) {
  ShowGravyButton(index == slot::kSpawner);
  if (!holstered) {
    // The loop below ends when holstering is cleared from elsewhere, so it must be set first. With
    // a weapon already put away there is nothing to wait for.
    holstering = true;
    SetHolstered(true);
    while (holstering) co_await NextFrame();
  }
  inventory->Equip(index);
  // Follows the swap because it reads the equipped weapon from the inventory, and precedes the
  // draw because it replaces the graph and clears the holstered flag.
  RefreshWeaponSetup();
  characterAnimator->Play(arms_state::kUnholster, layerHolster);
  if (whenEquipped) whenEquipped();
  ResumeInterruptedReload();
}

void Character::ShowGravyButton(bool shown) {
  if (!gravyButton) gravyButton = Find<GravyButton>();
  if (!gravyButton) return;
  // A gravy gun still in hand is let go before its button disappears.
  if (!shown && sandbox_link::IsHolding(gravyButton->gravyGun)) gravyButton->gravyGun->Throw();
  gravyButton->Object().SetActive(shown);
}

void Character::RefreshWeaponSetup() {
  equippedWeapon = inventory->GetEquipped();
  if (!equippedWeapon) return;
  characterAnimator->SetGraph(equippedWeapon->GetAnimatorController());
  // Comes after the new graph is set, so that the lowered parameters are those of the graph now in
  // use.
  AbandonActions();

  weaponAttachmentManager = equippedWeapon->GetAttachmentManager();
  if (!weaponAttachmentManager) return;
  equippedWeaponScope = weaponAttachmentManager->GetEquippedScope();
  equippedWeaponMagazine = weaponAttachmentManager->GetEquippedMagazine();
  // Clips can hide the magazine, so it is shown again in case a reload of this weapon was cut
  // short.
  SetActiveMagazine(1);
}

// The clips that would have ended these actions are no longer playing.
void Character::AbandonActions() {
  reloading = inspecting = throwingGrenade = meleeing = holstering = false;
  SetBolting(false);
  SetHolstered(false);
  characterAnimator->SetBool(AHashes::Reloading, false);
  // The weapon's animator has a Reloading parameter of its own, apart from the arms'.
  if (equippedWeapon) equippedWeapon->GetAnimator()->SetBool(AHashes::Reloading, false);
  // A melee cut short would otherwise leave the knife in view.
  SetActiveKnife(0);
}

void Character::PlayGrenadeThrow() {
  throwingGrenade = true;
  Animator& arms = *characterAnimator;
  // Both arms play the same state, but the left blends in over 0.15 seconds and the right over
  // 0.05.
  arms.CrossFade(arms_state::kGrenadeThrow, kThrowingArmFade, arms.LayerIndex(arms_layer::kArmLeft));
  arms.CrossFade(arms_state::kGrenadeThrow, kQuickFade, arms.LayerIndex(arms_layer::kArmRight));
}

void Character::PlayMelee() {
  meleeing = true;
  for (const char* layer : {arms_layer::kArmLeft, arms_layer::kArmRight}) {
    characterAnimator->CrossFade(arms_state::kKnifeAttack, kQuickFade, characterAnimator->LayerIndex(layer));
  }
}

void Character::SetBolting(bool value) {
  bolting = value;
  characterAnimator->SetBool(AHashes::Bolt, value);
}

void Character::SetHolstered(bool value) {
  holstered = value;
  characterAnimator->SetBool(AHashes::Holstered, value);
}

void Character::Grenade() {
  // Tested before the count drops, so a grenade that cannot be made is not spent.
  if (!grenadePrefab || !cameraWorld) return;
  // The count drops here and not in PlayGrenadeThrow, so a throw abandoned before this call costs
  // nothing.
  if (!grenadesUnlimited) --grenadeCount;
  const SceneObject& eye = cameraWorld->Object();
  Instantiate(grenadePrefab, {eye.Position() + eye.Forward() * grenadeSpawnOffset, eye.Rotation()});
}

void Character::EjectCasing() {
  if (equippedWeapon) equippedWeapon->EjectCasing();
}

void Character::FillAmmunition(int amount) {
  if (equippedWeapon) equippedWeapon->FillAmmunition(amount);
}

void Character::SetSlideBack(int back) {
  if (equippedWeapon) equippedWeapon->SetSlideBack(back);
}

void Character::SetActiveMagazine(int active) {
  // Any value but 0 shows the magazine.
  if (equippedWeaponMagazine) equippedWeaponMagazine->Object().SetActive(active != 0);
}

void Character::SetActiveKnife(int active) {
  if (knife) knife->SetActive(active != 0);
}

}  // namespace game
