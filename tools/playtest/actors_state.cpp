#include "engine/scene/find.h"
#include "playtest/state.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/combat_actor_health.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"

namespace playtest {

Json ActorsState() {
  constexpr const char* kSides[] = {"Player", "Vrelliks", "Allias", "Enemies"};
  Json actors = Json::array();
  for (const game::CombatActorBase& actor : Alive(FindAll<game::CombatActorBase>())) {
    actors.push_back({{"name", actor.Object().name},
                      {"side", kSides[static_cast<int>(actor.typeOfActor)]},
                      {"position", ToJson(actor.Position())},
                      {"health", actor.health->currentHp},
                      {"awake", actor.isActive},
                      {"dead", actor.dead},
                      {"burning", actor.burned},
                      {"ragdoll", actor.interactableGravyObject->IsLimp()}});
  }
  return actors;
}

}  // namespace playtest
