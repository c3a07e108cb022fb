#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/layers.h"

namespace engine::navigation {

using Triangle = std::array<Vec3, 3>;

// The world triangles of the solid colliders on these layers that have no body. Round shapes count as prisms.
std::vector<Triangle> GatherScenery(const Bounds& area, LayerMask layers);

}  // namespace engine::navigation
