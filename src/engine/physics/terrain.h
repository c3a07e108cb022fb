#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/physics/collider.h"

namespace engine {

struct TerrainLayer {
  std::string name;  // of its texture
  Color color;
};

// A height field with painted layers. It spans from its corner, the origin, to `size` along +X and +Z.
struct TerrainData {
  Vec2 size;
  int resolution = 0;          // samples along a side, of heights and of paint alike
  std::vector<float> heights;  // metres, at z * resolution + x
  std::vector<TerrainLayer> layers;
  std::vector<float> weights;  // at (z * resolution + x) * layers + layer

  static TerrainData Shaped(Vec2 size, int resolution, const std::function<float(Vec2 place)>& height);
  // Gives each sample wholly to the layer that `choose` names.
  void Paint(std::vector<TerrainLayer> layers, const std::function<int(Vec3 point, Vec3 normal)>& choose);

  // At least two samples a side, all of them there, and a size.
  bool IsValid() const;
  Vec2 CellSize() const { return size / static_cast<float>(resolution - 1); }
  // Clamped to the edge.
  float HeightAt(Vec2 place) const;
  Vec3 NormalAt(Vec2 place) const;
  // 0 out of range.
  float Weight(int x, int z, int layer) const;
  // In the layers' colours, cut into tiles so that they can be culled.
  std::vector<Asset<Mesh>> BuildMeshes() const;
};

// The collider of a terrain whose corner is its object's position; it is neither turned nor scaled.
class Terrain : public Collider {
 public:
  explicit Terrain(Asset<TerrainData> data);

  const TerrainData& Data() const;
  float HeightAt(Vec3 worldPoint) const;
  // The heaviest layer under the point; -1 off the terrain.
  int LayerAt(Vec3 worldPoint) const;
};

}  // namespace engine
