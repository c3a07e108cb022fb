/*
 * Turns button events into actions of the hands or into held flags, once the rules allow it.
 * Actions such as reloading, inspecting, throwing and melee need a locked cursor and the performed
 * phase, and then a rule built on the busy flags that running actions have raised. Aiming, running
 * and the tutorial text go through FollowButton, which only records what the button asks for;
 * CanAim and CanRun hold the conditions for the first two.
 */
#include "engine/animation/animator.h"
#include "engine/input/input_actions.h"
#include "player/character/animator_names.h"
#include "player/character/character.h"

// What the player asks of the character, and the rules for when it is allowed.
namespace game {

namespace {

constexpr float kFireEmptyFade = 0.05f;  // seconds
constexpr float kPureStrafeTolerance = 0.01f;

}  // namespace

void Character::OnTryFire(FireButtonPressedState state) {
  // Begin marks the trigger as held and any other state here marks it as released. Both restart
  // the shot count, and neither fires.
  if (state != FireButtonPressedState::Press) {
    shotsFired = 0;
    holdingButtonFire = state == FireButtonPressedState::Begin;
    return;
  }
  if (!CanPlayAnimationFire()) return;

  if (!equippedWeapon->HasAmmunition()) {
    // An empty click restarts the interval as well, so IsShotDue measures from it.
    lastShotTime = clocks::RealStepNow();
    characterAnimator->CrossFade(arms_state::kFireEmpty, kFireEmptyFade, layerOverlay);
  } else if (equippedWeapon->IsAutomatic()) {
    // A press fires no shot from an automatic weapon here; it only restarts the count.
    shotsFired = 0;
  } else if (IsShotDue()) {
    Fire();
  }
}

void Character::OnTryInventoryNext(int index, std::function<void()> whenEquipped) {
  // All tests come before the earlier switch is stopped, so a refused request leaves that switch
  // running. CanChangeWeapon refuses during the holstering itself.
  if (!inventory || !Object().IsActive() || !CanChangeWeapon() || !inventory->GetWeaponByIndex(index)) return;
  // An earlier switch draws its weapon a frame after the holstering has ended, and must not undo this one.
  switching.Stop();
  switching = Start(Equip(index, std::move(whenEquipped)));
}

void Character::OnTryPlayReload(const ActionContext& context) {
  if (IsPerformed(context) && CanPlayAnimationReload()) PlayReloadAnimation();
}

void Character::OnTryInspect(const ActionContext& context) {
  if (!IsPerformed(context) || !CanPlayAnimationInspect()) return;
  inspecting = true;
  // With a fade of 0 the arms cut straight to the clip.
  characterAnimator->CrossFade(arms_state::kInspect, 0, layerActions);
}

void Character::OnTryAiming(const ActionContext& context) { FollowButton(context, holdToAim, holdingButtonAim); }

void Character::OnTryRun(const ActionContext& context) { FollowButton(context, holdToRun, holdingButtonRun); }

void Character::OnUpdateTutorial(const ActionContext& context) { FollowButton(context, true, tutorialTextVisible); }

// A touch draws a weapon that is put away; putting it away takes the action's full hold.
void Character::OnTryHolster(const ActionContext& context) {
  if (!cursorLocked || !CanPlayAnimationHolster()) return;
  if (context.phase == ActionPhase::Performed || (context.phase == ActionPhase::Started && holstered)) {
    // The same flip serves both ways, and holstering then blocks weapon changes until it is
    // cleared.
    SetHolstered(!holstered);
    holstering = true;
  }
}

void Character::OnTryThrowGrenade(const ActionContext& context) {
  if (IsPerformed(context) && CanPlayAnimationGrenadeThrow()) PlayGrenadeThrow();
}

void Character::OnTryMelee(const ActionContext& context) {
  if (IsPerformed(context) && CanPlayAnimationMelee()) PlayMelee();
}

void Character::OnTryJump(const ActionContext& context) {
  if (IsPerformed(context)) OnTryJump();
}

bool Character::IsPerformed(const ActionContext& context) const {
  return cursorLocked && context.phase == ActionPhase::Performed;
}

void Character::FollowButton(const ActionContext& context, bool mustHold, bool& held) const {
  // An unlocked cursor leaves the flag as it was, even if the button is let go meanwhile.
  if (!cursorLocked) return;
  // When toggling, only Performed counts, so two presses give true and then false. When holding,
  // Started sets the flag, Performed leaves it alone and Canceled clears it.
  if (context.phase == ActionPhase::Performed) {
    if (!mustHold) held = !held;
  } else if (mustHold) {
    held = context.phase == ActionPhase::Started;
  }
}

bool Character::AreHandsBusy() const { return meleeing || throwingGrenade || reloading || bolting || inspecting; }

bool Character::IsWeaponReady() const { return !holstered && !holstering && !AreHandsBusy(); }

// Unlike IsWeaponReady this accepts a holstered weapon, because Equip can then swap without
// waiting.
bool Character::CanChangeWeapon() const { return !holstering && !AreHandsBusy(); }

bool Character::CanPlayAnimationGrenadeThrow() const {
  return IsWeaponReady() && (grenadesUnlimited || grenadeCount > 0);
}

bool Character::CanPlayAnimationReload() const {
  // A full weapon may be reloaded only if it says so itself.
  return !AreHandsBusy() && (equippedWeapon->CanReloadWhenFull() || !equippedWeapon->IsFull());
}

bool Character::CanAim() const {
  // Bolting is left out on purpose of the list, so working the bolt does not break the aim.
  if (holstered || holstering || inspecting || meleeing || throwingGrenade) return false;
  return !reloading || equippedWeapon->CanReloadAimed();
}

bool Character::CanRun() const {
  if (AreHandsBusy() || IsCrouching() || aiming) return false;
  // Holding the trigger on an empty weapon does not prevent running.
  if (holdingButtonFire && equippedWeapon->HasAmmunition()) return false;
  // Running needs some forward movement and refuses a nearly pure strafe. A sideways 0.995 is
  // 0.005 from 1 and is refused; a diagonal of 0.7 and 0.7 is 0.3 away and runs.
  return axisMovement.y > 0 && std::abs(std::abs(axisMovement.x) - 1) >= kPureStrafeTolerance;
}

}  // namespace game
