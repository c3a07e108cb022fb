#pragma once

#include "engine/core/math.h"

// Noise for painting textures that repeat: it joins up at the edges of the square from 0 to 1.
namespace engine {

// A number in [0, 1) that looks random and is always the same for the same cell.
float CellValue(int x, int y, int seed = 0);
// Smooth, in 0..1, with that many features along each side.
float TilingNoise(Vec2 uv, glm::ivec2 cells, int seed = 0);
// The distance, in cells, to the nearest of one scattered point a cell.
float TilingSpots(Vec2 uv, int cells, int seed = 0);

}  // namespace engine
