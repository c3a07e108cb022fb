#pragma once

#include "combat/combat.h"
#include "engine/physics/physics.h"

namespace game::Ulvard {

// Orders hits nearest first.
struct RaycastHitComparer {
  bool operator()(const RayHit& a, const RayHit& b) const { return a.distance < b.distance; }
};

}  // namespace game::Ulvard
