#pragma once

#include "app/game.h"

namespace engine {
struct RayHit;
struct TerrainData;
}  // namespace engine

namespace game {

// Names the texture of what a ray has hit. The name is empty when there is none.
struct TextureReader {
  // That of the collider's renderer, or else of its terrain.
  static std::string GetTextureFromRaycast(const RayHit& hit);
  static std::string GetTextureFromRenderer(const RayHit& hit);
  // That of the heaviest layer; the first of equals.
  static std::string GetTextureFromTerrain(const RayHit& hit);
  // The weight of each layer at the nearest sample. None off the terrain.
  static std::vector<float> GetTextureValues(Vec3 terrainLocalPos, const TerrainData& terrainData);
};

}  // namespace game
