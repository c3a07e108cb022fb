/*
 * Declares one builder for each weapon design; GunDesign keeps the results by slot.
 */
#pragma once

#include "content/player/weapon_design.h"

namespace content {

WeaponDesign PistolDesign();
WeaponDesign CarbineDesign();
WeaponDesign MachinePistolDesign();
WeaponDesign ShotgunDesign();
WeaponDesign RifleDesign();
WeaponDesign BazookaDesign();

}  // namespace content
