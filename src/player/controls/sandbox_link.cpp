/*
 * Answers the controls' questions about held objects and equipped tools, and wakes the sandbox's
 * actors. The gun and the actors' controller are tested for null first, so a scene may lack
 * either.
 */
#include "player/controls/sandbox_link.h"

#include "player/character/character.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/tools/sprayers.h"
#include "sandbox/tools/tool_gun.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace game::sandbox_link {

bool IsHolding(Ref<WeaponGravyGun> gravyGun) { return gravyGun && gravyGun->interactableGravyObject; }

bool IsToolEquipped() {
  // Needs a weapon in hand, since the result is dereferenced at once.
  const WeaponBehaviour& weapon = *Character::Instance()->EquippedWeapon();
  return weapon.Is<WeaponGravyGun>() || weapon.Is<ToolGun>() || weapon.Is<FlameThrower>() || weapon.Is<WaterGun>();
}

void WakeActors() {
  const Ref<ActorsController> controller = ActorsController::Instance();
  if (!controller) return;
  for (CombatActorBase& actor : Alive(controller->combatActors)) actor.Activate();
}

}  // namespace game::sandbox_link
