/*
 * Finds the surface at a world position by turning it into a cell of a precomputed table, and that
 * cell's layer into a config. The table has to be cached before it is of use; until then lookups
 * give the default surface.
 */
#include "driving/wheels/terrain_ground_entity.h"

#include "engine/physics/terrain.h"

namespace game {
namespace {

uint8_t HeaviestLayer(const TerrainData& data, int x, int z) {
  int heaviest = 0;
  for (int layer = 1; layer < Count(data.layers); ++layer) {
    // The comparison is strict, so on equal weights the lower layer wins.
    if (data.Weight(x, z, layer) > data.Weight(x, z, heaviest)) heaviest = layer;
  }
  return static_cast<uint8_t>(heaviest);
}

}  // namespace

void TerrainGroundEntity::CacheDominantTextures() {
  const TerrainData& data = Get<engine::Terrain>()->Data();
  StepX = Ratio(data.size.x, data.resolution);
  StepZ = Ratio(data.size.y, data.resolution);
  DominateTextures.clear();
  for (int x = 0; x < data.resolution; ++x) {
    // Z runs fastest, which the index resolution * x + z relies on: at a resolution of 4, cell (2,
    // 1) is entry 9.
    for (int z = 0; z < data.resolution; ++z) DominateTextures.push_back(HeaviestLayer(data, x, z));
  }
  log::Info("Dominant textures cached");
}

Asset<GroundConfig> TerrainGroundEntity::GetGroundConfig(Vec3 position) const {
  const int resolution = Terrain->Data().resolution;
  // With cells of 0.5 m, a point 3.2 m from the terrain's origin falls in cell 6.
  const int x = TruncateToInt(Ratio(position.x - TerrainPos.x, StepX));
  const int z = TruncateToInt(Ratio(position.z - TerrainPos.z, StepZ));
  const bool onTerrain = x >= 0 && x < resolution && z >= 0 && z < resolution;
  if (!onTerrain || !HasIndex(DominateTextures, resolution * x + z)) return DefaultConfig;
  const auto found = GroundConfigsDictionary.find(DominateTextures[resolution * x + z]);
  return found == GroundConfigsDictionary.end() ? DefaultConfig : found->second;
}

void TerrainGroundEntity::WhenCreated() {
  for (const TerrainGroundConfig& entry : GroundConfigs) {
    // On a repeated texture index the first entry stays in force and the later one is only logged.
    if (!GroundConfigsDictionary.emplace(entry.TextureIndex, entry.GroundConfig).second) {
      log::Error("[TerrainGroundDetection.GroundConfigs] The value [{0}] is already in the dictionary",
                 entry.TextureIndex);
    }
  }
  Terrain = Get<engine::Terrain>();
  TerrainPos = Position();
}

}  // namespace game
