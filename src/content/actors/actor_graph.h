#pragma once

#include "content/actors/actor_design.h"
#include "engine/animation/animator_graph.h"

namespace content::actors {

inline constexpr int kAttackCount = 4;
inline constexpr float kMonsterDieTime = 3;  // seconds

// All of a kind's clips, fitted to its puppet, its speed and its pause, and the transitions between them.
Asset<AnimatorGraph> BuildGraph(const ActorDesign& design, const Puppet& puppet, bool hasRagdoll);

}  // namespace content::actors
