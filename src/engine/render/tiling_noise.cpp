/*
 * Makes repeatable noise from a hash of grid cells. Both patterns wrap the cell before hashing it
 * but measure positions unwrapped, so the right edge meets the left and the top meets the bottom.
 */
#include "engine/render/tiling_noise.h"

#include "engine/core/random.h"

namespace engine {
namespace {

float WrappedValue(glm::ivec2 cell, glm::ivec2 cells, int seed) {
  // The remainder of a negative number is negative, hence the second step: with 4 cells, -1 gives
  // -1, then 3, then 3.
  const glm::ivec2 wrapped = (cell % cells + cells) % cells;
  return CellValue(wrapped.x, wrapped.y, seed);
}

}  // namespace

float CellValue(int x, int y, int seed) {
  // Sixteen bits each keep x, y and seed from overlapping, and stop a negative value from filling
  // the bits above it.
  const auto bits = [](int value) { return uint64_t{static_cast<uint16_t>(value)}; };
  return RandomStream(bits(x) | bits(y) << 16 | bits(seed) << 32).Value();
}

float TilingNoise(Vec2 uv, glm::ivec2 cells, int seed) {
  const Vec2 place = uv * Vec2(cells);
  const glm::ivec2 cell(glm::floor(place));
  const Vec2 blend = glm::smoothstep(0.f, 1.f, place - Vec2(cell));
  const auto at = [&](int x, int y) { return WrappedValue(cell + glm::ivec2(x, y), cells, seed); };
  return Lerp(Lerp(at(0, 0), at(1, 0), blend.x), Lerp(at(0, 1), at(1, 1), blend.x), blend.y);
}

float TilingSpots(Vec2 uv, int cells, int seed) {
  const Vec2 place = uv * float(cells);
  float nearest = kInfinity;
  // The nearest point may lie in a neighbouring cell, so all nine around the place are tried.
  for (const int y : {-1, 0, 1}) {
    for (const int x : {-1, 0, 1}) {
      const glm::ivec2 cell = glm::ivec2(glm::floor(place)) + glm::ivec2(x, y);
      // The flipped seed gives the second coordinate a value of its own.
      const Vec2 within(WrappedValue(cell, glm::ivec2(cells), seed), WrappedValue(cell, glm::ivec2(cells), ~seed));
      nearest = std::min(nearest, Distance(place, Vec2(cell) + within));
    }
  }
  return nearest;
}

}  // namespace engine
