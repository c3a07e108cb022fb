#pragma once

#include "content/player/weapon_design.h"

namespace game {
class Character;
}

namespace content {

// The design of the gun in slot 0 to 4, or of the bazooka for any other. WeaponMesh and WeaponIcon show it.
const WeaponDesign& GunDesign(int slot);

// Fills those six slots.
void AddGuns(Character& character);

}  // namespace content
