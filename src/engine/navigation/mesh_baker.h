#pragma once

#include <DetourNavMesh.h>
#include <Recast.h>

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/scenery.h"

namespace engine {
class NavigationMesh;
}

namespace engine::navigation {

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* owned) const { Free(owned); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Finds where an agent of the settings' size can stand, tile by tile, and bakes a tile again when what stands on it
// changes. The pieces that it starts from are kept, so that one of them can be taken back out.
class TileBaker {
 public:
  TileBaker(const NavigationMesh& settings, std::span<const Piece> scenery);

  // Null when the area is empty.
  std::unique_ptr<dtNavMesh> Run();

  int TileCount() const { return columns * rows; }
  // The tiles that a box changes, in order.
  std::vector<int> TilesUnder(const Bounds& box) const;
  // What a tile sees, its border included.
  Bounds ReachOf(int tile) const;
  // Leaves one of the starting pieces out of every later bake.
  void Withdraw(int piece);
  // Bakes the tile again from the starting pieces that are left and these, which are in the world.
  void Rebake(dtNavMesh& mesh, int tile, std::span<const Triangle* const> extra);

 private:
  // The walkable polygons of one tile, measured from the tile's own corner.
  struct Patch {
    Owned<rcPolyMesh, rcFreePolyMesh> polygons{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> relief{rcAllocPolyMeshDetail()};
  };
  // A starting triangle, measured from its tile's corner.
  struct Placed {
    Triangle triangle;
    int piece;
  };
  // Solid space in one column of cells, in cells.
  struct Span {
    uint16_t bottom, top;
    uint8_t area;
  };
  struct Column {
    uint16_t column, spans;
  };
  // What the starting pieces that are left fill of a tile, so that baking it again rasterizes only what is new. Most
  // columns are alike, being the bare ground, and only those that are not are kept one by one.
  struct Rasterized {
    bool known = false;
    std::vector<Span> usual;
    std::vector<Column> unusual;  // in order
    std::vector<Span> spans;      // those of the unusual columns, in the same order
  };

  Vec3 CornerOf(int x, int z) const;
  void SortIntoTiles(const Triangle& triangle, int piece);
  void BakeTile(dtNavMesh& mesh, int x, int z, std::span<const Triangle* const> extra);
  void Rasterize(int tile, std::span<const Triangle* const> extra, rcHeightfield& solid);
  void RasterizeOne(const Triangle& triangle, rcHeightfield& solid);
  static void Remember(const rcHeightfield& solid, Rasterized& rasterized);
  void Replay(const Rasterized& rasterized, rcHeightfield& solid);
  std::optional<int> LevelOf(const rcHeightfield& solid) const;
  void Trace(rcHeightfield& solid, Patch& patch);
  void AddTile(dtNavMesh& mesh, const Patch& patch, int x, int z) const;

  const NavigationMesh& settings;
  const Vec3 origin;
  const float tileSize;
  const int columns, rows;
  const int radiusCells, heightCells, stepCells, borderCells;
  const float border;    // tiles look this far past their edges, so that they meet
  const float steepest;  // the cosine of the steepest walkable slope
  std::vector<std::vector<Placed>> sceneryOfTile;
  std::vector<Rasterized> rasterOfTile;
  std::vector<bool> withdrawn;  // for each starting piece
  std::vector<Bounds> boundsOfPiece;
  std::map<int, Patch> levelPatches;
  rcContext context{false};
};

}  // namespace engine::navigation
