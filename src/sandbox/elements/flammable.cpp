/*
 * Decides what fire can affect and runs the burning that actors, pieces and cars share. Burn
 * counts touches down and starts the Burning routine, which ticks while `burned` holds.
 * PutOutFire, called by water or by the routine itself, clears that flag and restores the ignition
 * points.
 */
#include "sandbox/elements/flammable.h"

#include "driving/vehicles/car_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/elements/burnable_object.h"

namespace game {

Ref<Flammable> Flammable::Of(const SceneObject& object, Cars cars) {
  if (object.Layer() != layer::kGravyGunObject && object.Layer() != layer::kEnemy) return nullptr;
  if (object.tag == tag::kEnemy || object.tag == tag::kAllies) return object.Get<CombatActorBase>();
  if (object.tag == tag::kBuildings) return object.GetInParents<BurnableObject>();
  return cars == Cars::ByRoot ? object.Get<CarController>() : object.GetInParents<CarController>();
}

void Flammable::Burn() {
  if (burnHp > 0) burnHp -= 1;
  // A thing already alight ignores further touches, so only one routine runs for it.
  if (burned || burnHp > 0) return;
  burned = true;
  WhileBurning();
  if (fireFx) fireFx->SetActive(true);
  // A fire that was put out a moment ago may still be waiting out its tick: the new one starts afresh.
  fire.Stop();
  fire = Owner().Start(Burning());
}

Routine Flammable::Burning() {
  while (burned) {
    TakeFire();
    co_await Seconds(burning::kTickTime);
    fireWait += burning::kTickTime;
    // Ten ticks of 0.5 make the 5 seconds; if a fire is still near, the count starts again.
    if (fireWait >= burning::kBurnOutTime) {
      if (PutOutFire()) co_return;
      fireWait = 0;
    }
    WhileBurning();
  }
  if (fireFx) fireFx->SetActive(false);
}

bool Flammable::PutOutFire() {
  if (!burning::FiresNear(Owner().Position()).empty()) return false;
  fireWait = 0;
  burnHp = burning::kIgnitionPoints;
  burned = false;
  if (fireFx) burning::TurnToSteam(*fireFx, steamFx);
  WhenPutOut();
  return true;
}

}  // namespace game
