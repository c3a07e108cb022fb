#pragma once

#include "engine/render/gpu/surface_painter.h"

namespace engine::gpu {

// Photographs a texture's model in a studio of its own, as large as fits. Gives rows from the bottom up, with straight
// alpha.
std::vector<uint8_t> TakePortrait(const Texture& texture, SurfacePainter& painter);

}  // namespace engine::gpu
