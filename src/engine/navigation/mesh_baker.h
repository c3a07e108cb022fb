#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <span>

#include "engine/navigation/scenery.h"

namespace engine {
class NavigationMesh;
}

namespace engine::navigation {

// Finds where an agent of the settings' size can stand among the triangles. Null when the area is empty.
std::unique_ptr<dtNavMesh> Bake(const NavigationMesh& settings, std::span<const Triangle> scenery);

}  // namespace engine::navigation
