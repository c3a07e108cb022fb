/*
 * Keeps ground as a square grid of height samples and derives from it drawable tiles, heights,
 * normals and paint. Shaped fills the heights; Paint comes after it, since the weights are sized
 * by the heights, and BuildMeshes then turns the weights into vertex colours. Queries and meshing
 * check IsValid first, so an incomplete grid gives flat or empty answers. Terrain shifts world
 * points by its position and asks the same data.
 */
#include "engine/physics/terrain.h"

#include "engine/physics/simulation/collider_state.h"

namespace engine {
namespace {

constexpr int kTileCells = 32;

Vec2 PlaceOf(const TerrainData& data, int x, int z) { return Vec2(x, z) * data.CellSize(); }

Vec3 PointOf(const TerrainData& data, int x, int z) {
  const Vec2 place = PlaceOf(data, x, z);
  return {place.x, data.heights[z * data.resolution + x], place.y};
}

// Keeps a running weighted mean, so the weights need not add up to 1. With weights 1 and 3, the
// second Lerp goes 3/4 of the way, leaving a quarter of the first colour.
Color ColorOf(const TerrainData& data, int x, int z) {
  Color color{};
  float total = 0;
  for (int layer = 0; layer < Count(data.layers); ++layer) {
    const float weight = data.Weight(x, z, layer);
    total += weight;
    color = Lerp(color, data.layers[layer].color, Ratio(weight, total));
  }
  return color;
}

Mesh BuildTile(const TerrainData& data, int firstX, int firstZ) {
  // One sample more than the cells, so that neighbouring tiles repeat their shared edge and leave
  // no gap. At 40 samples a side, the tile from 0 has 33 columns and the one from 32 has the last
  // 8.
  const int columns = std::min(kTileCells + 1, data.resolution - firstX);
  const int rows = std::min(kTileCells + 1, data.resolution - firstZ);
  Mesh tile;
  for (int z = firstZ; z < firstZ + rows; ++z) {
    for (int x = firstX; x < firstX + columns; ++x) {
      const Vec2 place = PlaceOf(data, x, z);
      tile.vertices.push_back({PointOf(data, x, z), data.NormalAt(place), ColorOf(data, x, z), place / data.size});
    }
  }
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const uint32_t near = row * columns + column, far = near + columns;
      // Cuts the cell along the diagonal from near + 1 to far. HeightAt assumes the same cut, so
      // the two must change together.
      tile.indices.insert(tile.indices.end(), {near, far, near + 1, near + 1, far, far + 1});
    }
  }
  tile.RecalculateBounds();
  return tile;
}

}  // namespace

TerrainData TerrainData::Shaped(Vec2 size, int resolution, const std::function<float(Vec2 place)>& height) {
  // With a single sample, CellSize would divide by zero.
  TerrainData data{size, std::max(resolution, 2)};
  for (int z = 0; z < data.resolution; ++z) {
    for (int x = 0; x < data.resolution; ++x) data.heights.push_back(height(PlaceOf(data, x, z)));
  }
  return data;
}

void TerrainData::Paint(std::vector<TerrainLayer> newLayers,
                        const std::function<int(Vec3 point, Vec3 normal)>& choose) {
  layers = std::move(newLayers);
  // Everything starts at zero, so a sample for which `choose` names no existing layer stays
  // unpainted.
  weights.assign(heights.size() * layers.size(), 0);
  if (!IsValid()) return;
  for (int z = 0; z < resolution; ++z) {
    for (int x = 0; x < resolution; ++x) {
      const int layer = choose(PointOf(*this, x, z), NormalAt(PlaceOf(*this, x, z)));
      if (HasIndex(layers, layer)) weights[(z * resolution + x) * layers.size() + layer] = 1;
    }
  }
}

bool TerrainData::IsValid() const {
  return resolution >= 2 && Count(heights) == resolution * resolution && size.x > 0 && size.y > 0;
}

// On the very triangles that are drawn and collided with.
float TerrainData::HeightAt(Vec2 place) const {
  if (!IsValid()) return 0;
  const Vec2 sample = glm::clamp(place, Vec2(0), size) / CellSize();
  // Stopping at resolution - 2 puts the far edge in the last cell, where near[1] and far[1] still
  // exist. With 5 samples, a sample.x of 4 gives x = 3 and right = 1.
  const int x = Clamp(FloorToInt(sample.x), 0, resolution - 2), z = Clamp(FloorToInt(sample.y), 0, resolution - 2);
  const float right = sample.x - x, ahead = sample.y - z;
  const float *near = &heights[z * resolution + x], *far = near + resolution;
  // Each triangle is a plane measured from its square corner: near[0] on this side of the
  // diagonal, far[1] beyond it. At right = ahead = 0.75 the height is far[1] plus a quarter of
  // each difference.
  if (right + ahead <= 1) return near[0] + (near[1] - near[0]) * right + (far[0] - near[0]) * ahead;
  return far[1] + (far[0] - far[1]) * (1 - right) + (near[1] - far[1]) * (1 - ahead);
}

Vec3 TerrainData::NormalAt(Vec2 place) const {
  if (!IsValid()) return kUp;
  place = glm::clamp(place, Vec2(0), size);
  // Slopes are taken over one cell to either side. At the border the window shrinks, and dividing
  // by its actual width keeps the slope right.
  const Vec2 low = glm::max(place - CellSize(), Vec2(0)), high = glm::min(place + CellSize(), size);
  return Normalized(Vec3((HeightAt({low.x, place.y}) - HeightAt({high.x, place.y})) / (high.x - low.x), 1,
                         (HeightAt({place.x, low.y}) - HeightAt({place.x, high.y})) / (high.y - low.y)));
}

float TerrainData::Weight(int x, int z, int layer) const {
  if (x < 0 || x >= resolution || z < 0 || z >= resolution || !HasIndex(layers, layer)) return 0;
  return ElementOr(weights, (z * resolution + x) * Count(layers) + layer);
}

std::vector<Asset<Mesh>> TerrainData::BuildMeshes() const {
  std::vector<Asset<Mesh>> tiles;
  if (!IsValid()) return tiles;
  // Counts cells, not samples, so no tile starts on the last row or column: 65 samples give starts
  // at 0 and 32.
  for (int z = 0; z < resolution - 1; z += kTileCells) {
    for (int x = 0; x < resolution - 1; x += kTileCells) tiles.push_back(MakeAsset(BuildTile(*this, x, z)));
  }
  return tiles;
}

// Null data is replaced by an empty grid, so that Data() has something to refer to; that grid is
// not valid and reads as height 0.
Terrain::Terrain(Asset<TerrainData> data)
    : Collider({.kind = physics::Kind::Terrain, .terrain = data ? std::move(data) : MakeAsset(TerrainData{})}) {}

const TerrainData& Terrain::Data() const { return *State().outline.terrain; }

float Terrain::HeightAt(Vec3 worldPoint) const {
  const Vec3 local = worldPoint - Position();
  return Position().y + Data().HeightAt({local.x, local.z});
}

int Terrain::LayerAt(Vec3 worldPoint) const {
  const TerrainData& data = Data();
  const Vec3 local = worldPoint - Position();
  const Vec2 place(local.x, local.z);
  // A point that clamping would move lies outside; the border itself still counts as inside.
  if (!data.IsValid() || data.layers.empty() || glm::clamp(place, Vec2(0), data.size) != place) return -1;
  const int x = RoundToInt(place.x / data.CellSize().x), z = RoundToInt(place.y / data.CellSize().y);
  int heaviest = 0;
  for (int layer = 1; layer < Count(data.layers); ++layer) {
    // Ties go to the lower index, so a sample without any paint reports layer 0.
    if (data.Weight(x, z, layer) > data.Weight(x, z, heaviest)) heaviest = layer;
  }
  return heaviest;
}

}  // namespace engine
