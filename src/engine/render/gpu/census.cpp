/*
 * Notes the running renderers and the lights that shine, then fills any number of draw lists from
 * those notes, so that bounds are worked out once.
 */
#include "engine/render/gpu/census.h"

#include "engine/scene/find.h"

namespace engine::gpu {

// The notes hold bare pointers, so they must be taken anew before use once a renderer or light may
// have gone.
void Census::Take() {
  renderers.clear();
  for (const Ref<Renderer> renderer : FindAll<Renderer>()) {
    if (!renderer->IsRunning()) continue;
    renderers.push_back({renderer.TryGet(), renderer->WorldBounds(), renderer->Object().Layer()});
  }
  lights.clear();
  for (const Ref<Light> light : FindAll<Light>()) {
    if (light->IsRunning() && light->intensity > 0) lights.push_back(light.TryGet());
  }
}

void Census::Gather(DrawList& list, DrawList::Purpose purpose, const Pose& eye, const Frustum& volume,
                    LayerMask layers) const {
  list.Begin(purpose, eye);
  for (const auto& [renderer, bounds, layer] : renderers) {
    if (purpose == DrawList::Purpose::Shadows && !renderer->castsShadow) continue;
    if (layers.Has(layer) && volume.Touches(bounds)) list.Add(*renderer, bounds);
  }
  list.End();
}

}  // namespace engine::gpu
