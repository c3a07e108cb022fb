/*
 * Two independent rules turn a struck object into damage for its actor: one goes by tag and side,
 * the other by layer alone. Either does nothing when it finds nobody to harm.
 */
#include "sandbox/actors/weapon_hits.h"

#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/combat_actor_health.h"

namespace game::weapon_hits {

void ApplyTagRule(SceneObject& hit, float damage, Lookup lookup) {
  if (hit.tag != tag::kEnemy) return;
  // OnObject misses an actor whose component sits higher up than the struck object.
  const auto actor = lookup == Lookup::OnObject ? hit.Get<CombatActorBase>() : hit.GetInParents<CombatActorBase>();
  if (!actor) return;
  const bool hostile = actor->typeOfActor == TypeOfActor::Vrelliks || actor->typeOfActor == TypeOfActor::Enemies;
  if (hostile) actor->health->TakeDamage(damage);
}

void ApplyLayerRule(SceneObject& hit, float damage) {
  if (hit.Layer() != layer::kRagdoll) return;
  const Ref<CombatActorHealth> health = hit.GetInParents<CombatActorHealth>();
  if (!health) return;
  health->TakeDamage(damage);
  health->PlayHitReaction();
}

}  // namespace game::weapon_hits
