/*
 * Keeps health and stamina within their limits and shows them on their bars. Changes pass through
 * one update method per stat, which clamps, redraws and then acts on the result: health announces
 * death, and stamina switches the run zone.
 */
#include "altcontroller/stats/player_stats.h"

#include "altcontroller/controls/run_field.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/graphic.h"

namespace game {

void PlayerStat::UpdateStatBar(float value) { statBar->fillAmount = Ratio(value, MaxStatValue); }

void PlayerHealth::SetDamage(float damage) {
  if (damage < 0) return;
  UpdateHealthValue(-damage);
  PlayScreenAnimation(*damageScreenAnimation);
}

void PlayerHealth::SetHeal(float heal) {
  if (heal < 0) return;
  // Checked before healing, so going from 95 to 100 still plays the animation, while healing at
  // 100 doesn't.
  if (health < kFull) PlayScreenAnimation(*healScreenAnimation);
  UpdateHealthValue(heal);
}

void PlayerHealth::UpdateHealthValue(float change) {
  health = UpdateStatValue(health, change);
  UpdateStatBar(health);
  // Clamping lands on exactly 0, so the comparison is reliable.
  if (health == 0) PlayerDeath->Raise();
}

void PlayerHealth::PlayScreenAnimation(ClipPlayer& animation) {
  if (!animation.IsPlaying()) animation.Play();
}

void PlayerStamina::WhenEnabled() {
  controller->MoveCondition.Listen(*this, [this](MoveConditions condition) {
    if (condition == MoveConditions::Jump) UpdateStaminaValue(-jumpUse);
  });
}

void PlayerStamina::AfterMovement() {
  const bool runs = controller->GetMoveCondition() == MoveConditions::Run;
  UpdateStaminaValue((runs ? -intencityRunUse : intencityRecoveryStamina) * clocks::Delta());
}

void PlayerStamina::UpdateStaminaValue(float change) {
  stamina = UpdateStatValue(stamina, change);
  UpdateStatBar(stamina);
  UpdateRunField();
}

void PlayerStamina::UpdateRunField() {
  // With breath left and no lock there is nothing to switch, so a run zone turned off by crouching
  // stays off.
  if (!controller->IsRunning() || (stamina > 0 && !isChangedRunFieldValue)) return;
  // With a minimum of 30, reaching 0 locks running, 29 keeps it locked and 30 frees it.
  isChangedRunFieldValue = stamina == 0 || stamina < minRecoveryValue;
  RunField::SetActiveRunField(!isChangedRunFieldValue);
}

}  // namespace game
