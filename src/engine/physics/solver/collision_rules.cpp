/*
 * Answers which layers and colliders meet, from a matrix that SetLayersMeet keeps symmetric.
 */
#include "engine/physics/solver/collision_rules.h"

#include <bit>

#include "engine/physics/simulation/body_state.h"

namespace engine::physics {

LayerMask CollisionRules::LayersMeeting(LayerMask layers) const {
  LayerMask met;
  // Takes the lowest set bit each time: bits 1010 read row 1, then row 3.
  for (uint32_t left = layers.bits; left; left &= left - 1) met = met | matrix[std::countr_zero(left)];
  return met;
}

void CollisionRules::SetLayersMeet(int a, int b, bool meet) {
  for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& mask = matrix[row & (kLayerCount - 1)];
    mask = meet ? mask | LayerMask::Of(column) : mask & ~LayerMask::Of(column);
  }
}

bool CollisionRules::MayCollide(const ColliderState& a, const ColliderState& b) const {
  if (!MayOverlap(a, b)) return false;
  // Either body may spare the other's collider, so both are asked.
  return !a.body || !b.body || !(a.body->Spares(b) || b.body->Spares(a));
}

}  // namespace engine::physics
