#pragma once

#include "content/player/weapon_design.h"
#include "player/motion/feel.h"

// The tuning of the springs that move the camera and the weapon.
namespace content {

Asset<FeelPreset> PlayerFeel();

// Where that weapon is carried in each stance.
ItemOffsets OffsetsOf(const WeaponDesign& design);
void FillItemData(ItemAnimationData& data, const WeaponDesign& design);

}  // namespace content
