#pragma once

#include "altcontroller/movement/walker_part.h"

namespace engine {
class ClipPlayer;
class Image;
}  // namespace engine

namespace game {

// One of the walker's supplies, with the bar that shows it.
class PlayerStat : public WalkerPart {
 public:
  static constexpr float kFull = 100;

  Ref<Image> statBar;
  float MaxStatValue = kFull;

  float UpdateStatValue(float current, float change) const { return Clamp(current + change, 0.f, MaxStatValue); }
  void UpdateStatBar(float value);

 protected:
  PlayerStat() = default;
};

// The walker's health. Death is only announced: the walker goes on, and healing revives it.
class PlayerHealth : public PlayerStat {
 public:
  // On every change that leaves it at 0.
  static inline RunLocal<Signal<>> PlayerDeath;

  float maxHealth = kFull;  // has no effect: the limit is MaxStatValue
  float health = kFull;
  Ref<ClipPlayer> damageScreenAnimation, healScreenAnimation;

  // Both ignore a negative amount.
  void SetDamage(float damage);
  void SetHeal(float heal);
  void UpdateHealthValue(float change);
  // Unless it is playing already.
  void PlayScreenAnimation(ClipPlayer& animation);
};

// Drains with running and jumping, and comes back by itself. Once it is empty the walker cannot run until it has got
// its breath back.
class PlayerStamina : public PlayerStat {
 public:
  float maxStamina = kFull;  // has no effect: the limit is MaxStatValue
  float stamina = kFull;
  float intencityRunUse = 5;  // a second
  float jumpUse = 20;
  float intencityRecoveryStamina = 5;  // a second
  float minRecoveryValue = 30;

  void UpdateStaminaValue(float change);
  // Leaves the run zone alone on a ladder.
  void UpdateRunField();

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override { controller->MoveCondition.Forget(*this); }
  void AfterMovement() override;

 private:
  bool isChangedRunFieldValue = false;  // out of breath
};

}  // namespace game
