#pragma once

#include "app/game.h"

namespace game {
class WeaponGravyGun;
}

// What the player's controls ask of the sandbox. Each is harmless in a scene that has none.
namespace game::sandbox_link {

bool IsHolding(Ref<WeaponGravyGun> gravyGun);
// Whether the weapon in hand is one of the four that build and tend things.
bool IsToolEquipped();
void WakeActors();

}  // namespace game::sandbox_link
