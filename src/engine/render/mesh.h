#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

// Triangles; Cross(b - a, c - a) points out of each. To edit one, copy it, change the copy and hand that over as a
// new asset.
struct Mesh {
  struct Vertex {
    Vec3 position{};
    Vec3 normal = kUp;
    Color color{};
    Vec2 uv{};
    uint32_t bone = 0;  // for a RiggedRenderer
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // Where in `indices` each material slot after the first begins.
  std::vector<uint32_t> slotStarts;
  Bounds bounds;

  int SlotCount() const { return static_cast<int>(slotStarts.size()) + 1; }
  void RecalculateBounds();
  // Shared vertices get the mean of their triangles.
  void RecalculateNormals();
};

}  // namespace engine
