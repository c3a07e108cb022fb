#pragma once

#include <unordered_map>

#include "driving/wheels/ground_config.h"

namespace engine {
class Terrain;
}

namespace game {

// Gives each painted layer of the terrain on its object a surface, by a table of the heaviest layer in every cell.
class TerrainGroundEntity : public IGroundEntity {
 public:
  struct TerrainGroundConfig {
    std::string Caption;
    uint8_t TextureIndex = 0;
    Asset<game::GroundConfig> GroundConfig;
  };

  Asset<GroundConfig> DefaultConfig;  // for layers without an entry, and for anywhere that the table does not cover
  std::vector<TerrainGroundConfig> GroundConfigs;
  std::vector<uint8_t> DominateTextures;  // at resolution * x + z
  float StepX = 0, StepZ = 0;             // metres a cell

  // Fills in the table and the steps; recipes call it.
  void CacheDominantTextures();
  Asset<GroundConfig> GetGroundConfig(Vec3 position) const override;

 protected:
  void WhenCreated() override;

 private:
  std::unordered_map<uint8_t, Asset<GroundConfig>> GroundConfigsDictionary;
  Ref<engine::Terrain> Terrain;
  Vec3 TerrainPos;
};

}  // namespace game
