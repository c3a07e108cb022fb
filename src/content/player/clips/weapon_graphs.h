#pragma once

#include "content/player/weapon_design.h"
#include "engine/animation/animator_graph.h"

namespace content {

struct WeaponGraphs {
  Asset<AnimatorGraph> arms;    // what the arms play while they hold it
  Asset<AnimatorGraph> weapon;  // its own moving parts
};

WeaponGraphs GraphsOf(const WeaponDesign& design);

}  // namespace content
