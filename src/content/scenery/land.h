#pragma once

#include <functional>

#include "content/kit/content.h"
#include "engine/physics/terrain.h"

namespace content {

// 0 up to `from`, 1 beyond `to`, and smooth between: what cliffs, mounds and pits are shaped with.
float Rise(float from, float to, float at);

// A terrain with every facet in one colour, so that its cliffs look carved and not smeared. Places and points are in
// the world. Keep it in a static.
class CarvedLand {
 public:
  struct Design {
    Rect area;  // X and Z
    int resolution;
    std::function<float(Vec2 place)> height;
    std::vector<TerrainLayer> layers;
    std::function<int(Vec3 point, Vec3 normal)> paint;  // names a layer
    int firstRockLayer;                                 // this one and those after it are mottled
  };

  explicit CarvedLand(Design design);

  Vec3 OnGround(Vec2 place) const { return {place.x, data->HeightAt(place - design.area.min), place.y}; }
  // -1 off the land.
  int LayerAt(Vec2 place) const;
  Terrain& AddTo(Scene& scene) const;

 private:
  Vec3 Corner() const { return {design.area.min.x, 0, design.area.min.y}; }

  Design design;
  Asset<TerrainData> data;
  std::vector<Asset<Mesh>> tiles;
};

}  // namespace content
