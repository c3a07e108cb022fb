/*
 * Each tick costs 10 health, so 100 lasts ten ticks.
 */
#include "sandbox/elements/burnable_object.h"

namespace game {

void BurnableObject::TakeFire() {
  health -= burning::kTickDamage;
  Scorched.Raise(health);
  if (health <= 0) Object().Destroy();
}

}  // namespace game
