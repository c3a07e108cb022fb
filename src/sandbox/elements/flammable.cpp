#include "sandbox/elements/flammable.h"

#include "driving/vehicles/car_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/elements/burnable_object.h"

namespace game {

Flammable Flammable::Of(const SceneObject& object, Cars cars) {
  Flammable found;
  if (object.Layer() != layer::kGravyGunObject && object.Layer() != layer::kEnemy) return found;

  if (object.tag == tag::kEnemy || object.tag == tag::kAllies) {
    found.actor = object.Get<CombatActorBase>();
  } else if (object.tag == tag::kBuildings) {
    found.piece = object.GetInParents<BurnableObject>();
  } else {
    found.car = cars == Cars::ByRoot ? object.Get<CarController>() : object.GetInParents<CarController>();
  }
  return found;
}

void Flammable::Burn() const {
  if (actor) actor->Burn();
  if (piece) piece->Burn();
  if (car) car->Burn();
}

void Flammable::Douse() const {
  if (actor && actor->burned) actor->PutOutFire();
  if (piece && piece->burned) piece->PutOutFire();
  if (car && car->burned) car->PutOutFire();
}

}  // namespace game
