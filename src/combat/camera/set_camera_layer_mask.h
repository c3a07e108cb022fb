#pragma once

#include <string>

#include "combat/combat.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Chooses, by their names, the layers that a camera shows.
class SetCameraLayerMask : public Component {
 public:
  enum class LayerMaskSettingMode { Overwrite, Include, Exclude };

  Ref<Camera> m_Camera;
  LayerMaskSettingMode settingMode = LayerMaskSettingMode::Overwrite;
  std::vector<std::string> layerNames;

  void FillFromHierarchy();

 protected:
  void WhenCreated() override;

 private:
  LayerMask NamedLayers() const;
};

}  // namespace game::Ulvard::Terrolan
