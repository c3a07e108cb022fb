/*
 * Builds a JSON snapshot of the sandbox by searching the scene anew on each call. The catalogue
 * decides whether there is a sandbox to describe: without it the answer is an empty object. The
 * chosen and held objects become names or null, the pieces are described one by one, and the rest
 * is reduced to counts.
 */
#include "engine/physics/body.h"
#include "playtest/state.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/elements/burnable_object.h"
#include "sandbox/elements/fire_field.h"
#include "sandbox/elements/water.h"
#include "sandbox/modes/car_enter_trigger.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace playtest {
namespace {

using namespace game;

Json PiecesState() {
  Json pieces = Json::array();
  for (const BurnableObject& piece : Alive(FindAll<BurnableObject>())) {
    // Each piece must have a Body, which supplies both `speed` and `fixed`.
    const Body& body = *piece.Get<Body>();
    pieces.push_back({{"name", piece.Object().name},
                      {"position", ToJson(piece.Position())},
                      {"angles", ToJson(piece.Object().Angles())},
                      {"speed", Length(body.Velocity())},
                      {"fixed", body.IsKinematic()},
                      {"burning", piece.burned}});
  }
  return pieces;
}

Json NameOrNull(Ref<SceneObject> object) { return object ? Json(object->name) : Json(); }

}  // namespace

Json SandboxState() {
  const Ref<GameObjectManager> catalogue = GameObjectManager::Instance();
  // Paths below "/sandbox" then name nothing, while "/sandbox" itself still reads as {}.
  if (!catalogue) return Json::object();
  const Ref<InteractableGravyObject> held = Find<WeaponGravyGun>(Search::WithInactive)->interactableGravyObject;
  // `vehicles` counts inactive triggers as well, unlike the two counts after it.
  return {{"chosen", NameOrNull(catalogue->CurrentGoForSpawn())},
          {"held", NameOrNull(held ? &held->Object() : nullptr)},
          {"pieces", PiecesState()},
          {"vehicles", FindAll<CarEnterTrigger>(Search::WithInactive).size()},
          {"fire_patches", FindAll<FireField>().size()},
          {"puddles", FindAll<Puddle>().size()}};
}

}  // namespace playtest
