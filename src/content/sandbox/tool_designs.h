#pragma once

#include "content/player/weapon_design.h"

// How the four tools look and handle.
namespace content {

const WeaponDesign& SpawnerDesign();
const WeaponDesign& SyringeGunDesign();
const WeaponDesign& FlameThrowerDesign();
const WeaponDesign& WaterGunDesign();

// The dose in the syringe gun's barrel, in the weapon's space. It is white, to be tinted.
Model SyringeDose();

}  // namespace content
