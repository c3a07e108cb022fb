/*
 * Looks up the equipped weapon anew on each frame and calls Tick only if there is one, so an
 * override may dereference it untested. A derived class that overrides WhenCreated must still call
 * this one.
 */
#include "player/hud/element.h"

#include "player/character/character_behaviour.h"
#include "player/services/game_mode_service.h"
#include "player/weapons/inventory.h"

namespace game::Tolvane::Karvesk::Interface {

void Element::WhenCreated() {
  characterBehaviour = PlayerCharacter();
  inventoryBehaviour = characterBehaviour->GetInventory();
}

void Element::EachFrame() {
  if (!inventoryBehaviour) return;
  equippedWeaponBehaviour = inventoryBehaviour->GetEquipped();
  if (equippedWeaponBehaviour) Tick();
}

}  // namespace game::Tolvane::Karvesk::Interface
