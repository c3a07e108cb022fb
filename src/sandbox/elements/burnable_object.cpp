#include "sandbox/elements/burnable_object.h"

namespace game {

void BurnableObject::Burn() {
  if (burnHp > 0) burnHp -= 1;
  if (burned || burnHp > 0) return;
  burned = true;
  if (fireFx) fireFx->SetActive(true);
  // The routine of a fire that has only just been put out is still waiting, and carries on with this one.
  if (!fire.IsRunning()) fire = Start(BurnDown());
}

Routine BurnableObject::BurnDown() {
  while (burned) {
    health -= burning::kTickDamage;
    Scorched.Raise(health);
    if (health <= 0) Object().Destroy();
    co_await Seconds(burning::kTickTime);
    fireWait += burning::kTickTime;
    if (fireWait >= burning::kBurnOutTime && !PutOutFire()) fireWait = 0;
  }
  if (fireFx) fireFx->SetActive(false);
}

bool BurnableObject::PutOutFire() {
  if (!burning::FiresNear(Position()).empty()) return false;
  fireWait = 0;
  burnHp = burning::kIgnitionPoints;
  burned = false;
  if (fireFx) burning::TurnToSteam(*fireFx, steamFx);
  return true;
}

}  // namespace game
