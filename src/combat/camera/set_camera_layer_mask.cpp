/*
 * Sets which layers a camera shows, once, on creation, from a list of layer names.
 */
#include "combat/camera/set_camera_layer_mask.h"

#include "engine/render/camera.h"

namespace game::Ulvard::Terrolan {

void SetCameraLayerMask::FillFromHierarchy() { m_Camera = Get<Camera>(); }

void SetCameraLayerMask::WhenCreated() {
  LayerMask& shown = m_Camera->layers;
  if (settingMode == LayerMaskSettingMode::Overwrite) shown = {};
  // For a camera showing layers 0 and 1, naming layer 1 gives 1 for Overwrite, 0 and 1 for
  // Include, and 0 for Exclude.
  shown = settingMode == LayerMaskSettingMode::Exclude ? shown & ~NamedLayers() : shown | NamedLayers();
}

LayerMask SetCameraLayerMask::NamedLayers() const {
  LayerMask mask;
  for (const std::string& name : layerNames) {
    // Layer 0 is valid. An unknown name is logged and skipped, and the rest still count.
    if (const int layer = layers::Named(name); layer >= 0) {
      mask = mask | LayerMask::Of(layer);
    } else {
      log::Error(
          "Cannot add layer '{}' to the camera culling mask because it doesn't exist. Please add this layer to your "
          "project before running the scene.",
          name);
    }
  }
  return mask;
}

}  // namespace game::Ulvard::Terrolan
