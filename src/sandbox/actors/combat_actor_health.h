#pragma once

#include "app/game.h"

namespace game {

class CombatActorBase;

// An actor's hit points, and the one way to harm it.
class CombatActorHealth : public Component {
 public:
  float maxHP = 0;
  float currentHp = 0;  // may fall below 0
  bool immortal = false;
  Ref<CombatActorBase> attacker;  // the actor that it belongs to

  // Hit points are kept to one decimal place, so less than 0.05 does nothing.
  void TakeDamage(float damage);
  void PlayHitReaction();

 protected:
  void WhenCreated() override;
};

}  // namespace game
