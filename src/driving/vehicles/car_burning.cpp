/*
 * Takes one tick of fire from a burnable car's health and, at zero, switches its explosion on.
 */
#include "driving/vehicles/car_controller.h"
#include "sandbox/modes/car_explosion.h"

namespace game {

void CarController::TakeFire() {
  if (burnable) health -= burning::kTickDamage;
  if (health <= 0 && carExplosion) carExplosion->Object().SetActive(true);
}

}  // namespace game
