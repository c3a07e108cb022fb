/*
 * Declares the sandbox's icons beside those of the kit, in the same namespace; each function draws
 * its sprite on the first call and returns that same one afterwards.
 */
#pragma once

#include "content/kit/icons.h"

namespace content::icons {

Asset<Sprite> ToyBlocks();
Asset<Sprite> Hourglass();
Asset<Sprite> Bin();
Asset<Sprite> Magnet();
Asset<Sprite> Snowflake();
Asset<Sprite> PointingHand();
Asset<Sprite> Monster();
Asset<Sprite> Car();
Asset<Sprite> Tank();
Asset<Sprite> Spaceship();
Asset<Sprite> Turret();
Asset<Sprite> Shield();
Asset<Sprite> Skull();
Asset<Sprite> House();
Asset<Sprite> Flask();
Asset<Sprite> Flame();
Asset<Sprite> Drop();
// The two lie over each other.
Asset<Sprite> SyringeShell();
Asset<Sprite> SyringeFilling();

}  // namespace content::icons
