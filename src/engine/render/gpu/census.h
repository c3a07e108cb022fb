#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/light.h"

namespace engine::gpu {

// The running renderers and lights of the world, taken once for a frame that is drawn.
class Census {
 public:
  void Take();

  std::span<const Light* const> Lights() const { return lights; }
  // Fills the list with the renderers on those layers that reach into the volume.
  void Gather(DrawList& list, DrawList::Purpose purpose, const Pose& eye, const Frustum& volume,
              LayerMask layers) const;

 private:
  struct Entry {
    const Renderer* renderer;
    Bounds bounds;
    int layer;
  };

  std::vector<Entry> renderers;
  std::vector<const Light*> lights;
};

}  // namespace engine::gpu
