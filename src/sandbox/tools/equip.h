#pragma once

#include "player/weapons/inventory.h"

// How the panel, the pickups and the respawn put a weapon in the player's hands. The character refuses a switch while
// it holsters or reloads, so a request waits until its hands are free; a later request replaces one that still waits.
namespace game::equip {

bool IsHeld(int slot);

// Puts the weapon away and draws it again if it is in hand already.
void Draw(int slot);
// Calls `whenHeld` as soon as the weapon is in hand.
void UnlessHeld(int slot, std::function<void()> whenHeld = {});

}  // namespace game::equip
