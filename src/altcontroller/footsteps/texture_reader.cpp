/*
 * Turns a ray hit into a texture name, trying the collider's renderer first and its terrain
 * second. For terrain, the hit point becomes a sample of the weight grid, and the layer that
 * weighs most there gives the name. An empty result at any stage means that nothing was found, and
 * it passes up to the caller.
 */
#include "altcontroller/footsteps/texture_reader.h"

#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "engine/render/renderer.h"

namespace game {

std::string TextureReader::GetTextureFromRaycast(const RayHit& hit) {
  const std::string texture = GetTextureFromRenderer(hit);
  return texture.empty() ? GetTextureFromTerrain(hit) : texture;
}

std::string TextureReader::GetTextureFromRenderer(const RayHit& hit) {
  const Ref<Renderer> renderer = hit.collider->Get<Renderer>();
  const Asset<Texture> texture = renderer ? renderer->GetTexture() : nullptr;
  return texture ? texture->name : "";
}

std::string TextureReader::GetTextureFromTerrain(const RayHit& hit) {
  const Ref<Terrain> terrain = hit.collider->Get<Terrain>();
  if (!terrain) return "";
  const std::vector<float> weights = GetTextureValues(hit.point - terrain->Position(), terrain->Data());
  return weights.empty() ? "" : terrain->Data().layers[std::ranges::max_element(weights) - weights.begin()].name;
}

std::vector<float> TextureReader::GetTextureValues(Vec3 terrainLocalPos, const TerrainData& terrainData) {
  // Samples sit on both edges, so the highest index is one less than the resolution. With 513
  // samples over 1000 m, x = 250 falls on 0.25 * 512 = 128.
  const int last = terrainData.resolution - 1;
  const int x = RoundToInt(Ratio(terrainLocalPos.x, terrainData.size.x) * last);
  const int z = RoundToInt(Ratio(terrainLocalPos.z, terrainData.size.y) * last);
  std::vector<float> weights;
  // Off the grid the list stays empty, and GetTextureFromTerrain then gives no name.
  if (std::min(x, z) < 0 || std::max(x, z) > last) return weights;
  for (int layer = 0; layer < Count(terrainData.layers); ++layer) weights.push_back(terrainData.Weight(x, z, layer));
  return weights;
}

}  // namespace game
