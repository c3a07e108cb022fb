#include "driving/vehicles/car_controller.h"
#include "sandbox/elements/burning.h"
#include "sandbox/modes/car_explosion.h"

namespace game {

void CarController::Burn() {
  if (burnHp > 0) --burnHp;
  if (burned || burnHp > 0) return;
  burned = true;
  if (fireFx) fireFx->SetActive(true);
  // The last fire's routine may still be waiting to learn that it was put out.
  fire.Stop();
  fire = Start(Burning());
}

bool CarController::PutOutFire() {
  if (!burning::FiresNear(Position()).empty()) return false;
  fireWait = 0;
  burnHp = burning::kIgnitionPoints;
  burned = false;
  if (fireFx) burning::TurnToSteam(*fireFx, steamFx);
  return true;
}

Routine CarController::Burning() {
  while (burned) {
    if (burnable) health -= burning::kTickDamage;
    if (health <= 0 && carExplosion) carExplosion->Object().SetActive(true);
    co_await Seconds(burning::kTickTime);
    fireWait += burning::kTickTime;
    if (fireWait >= burning::kBurnOutTime && !PutOutFire()) fireWait = 0;
  }
  if (fireFx) fireFx->SetActive(false);
}

}  // namespace game
