/*
 * Polls the gun's held object on every frame and switches the controls to match.
 */
#include "sandbox/tools/shown_while_holding.h"

#include "sandbox/tools/weapon_gravy_gun.h"

namespace game {

void ShownWhileHolding::EachFrame() { controls->SetActive(static_cast<bool>(gravyGun->interactableGravyObject)); }

}  // namespace game
