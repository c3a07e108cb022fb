#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine::navigation {

using Triangle = std::array<Vec3, 3>;

// What one collider puts in an agent's way, in the world. Round shapes count as prisms.
struct Piece {
  Ref<Collider> collider;
  Bounds bounds;
  std::vector<Triangle> triangles;
};

// `inset` shrinks boxes and round shapes sideways.
Piece PieceOf(Collider& collider, float inset = 0);
// The solid colliders on these layers that have no body.
std::vector<Piece> GatherScenery(const Bounds& area, LayerMask layers);

}  // namespace engine::navigation
