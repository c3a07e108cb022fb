/*
 * Builds a JSON array with one object for each combat actor that the search finds, read from the
 * scene at the moment of the call. The two helpers work out the values that are not plain fields.
 */
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "playtest/state.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/combat_actor_health.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/ragdoll/wd_ragdoll.h"

namespace playtest {
namespace {

// Whether physics leaves every part of it alone: no body of it is awake or on its way somewhere.
bool IsStill(const game::CombatActorBase& actor) {
  // An actor without bodies counts as still, since all_of holds for an empty range; one awake body
  // is enough to make it false.
  return std::ranges::all_of(actor.Object().GetAllInChildren<Body>(),
                             [](const Ref<Body>& body) { return body->IsAsleep(); });
}

// Gives JSON null when there is no ragdoll or it has no hips, so the "hips" key is present either
// way.
Json HipsOf(const game::CombatActorBase& actor) {
  const Ref<game::WdRagdoll> ragdoll = actor.interactableGravyObject->wdRagdoll;
  return ragdoll && ragdoll->_hipsTransform ? ToJson(ragdoll->_hipsTransform->Position()) : Json();
}

}  // namespace

Json ActorsState() {
  // Indexed by the number behind typeOfActor, so the order must follow that enum, and a new
  // enumerator needs a name here.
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
                      {"ragdoll", actor.interactableGravyObject->IsLimp()},
                      {"still", IsStill(actor)},
                      {"hips", HipsOf(actor)}});
  }
  return actors;
}

}  // namespace playtest
