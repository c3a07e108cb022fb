#pragma once

#include "app/game.h"

namespace game {

// The marker left where the player died. It is inactive while the player lives.
class DeathObject : public Component {
 protected:
  void WhenEnabled() override;
};

// Marks the root of the death screen.
class DeathScreenMain : public Component {};

// The player's hit points: on the character, and on every car, whose own is enabled while the player drives it.
class CharacterHealth : public Component {
 public:
  // Whoever is below this has fallen out of the map, and dies.
  static constexpr float kFallOutHeight = -250;

  // The one on the character, never a car's.
  static inline RunLocal<Ref<CharacterHealth>> instance;

  float maxHealth = 100;
  // Set before it is created, this lasts for ever; set later, for two scaled seconds.
  bool immortal = false;
  Ref<DeathObject> deathObject;  // found when it is first needed

  float Health() const { return health; }
  void SetHp(int newHp) { health = static_cast<float>(newHp); }
  // Ignored while it is immortal, disabled or inactive.
  void TakeDamage(float value);

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  Routine WatchForFallingOut();
  void WearOffImmortality();
  void ShowHealth() const;
  void Die();
  Ref<DeathObject> DeathMarker();

  float health = 0;
  float t = 0;  // scaled seconds of temporary immortality so far
  bool immortalForever = false;
  RoutineHandle fallCheck;
};

}  // namespace game
