/*
 * Turns triangles into the tiles of a Detour mesh. The constructor sorts the starting triangles
 * into the tiles that they affect; BakeTile then rasterizes a tile into solid columns, traces
 * walkable polygons from them and adds these to the mesh. Run does so for the whole grid, and
 * Rebake for one tile with further triangles. Two stores save work between bakes: the raster of
 * each tile's starting pieces, which Withdraw makes invalid, and the patches of level tiles, which
 * are shared by height.
 */
#include "engine/navigation/mesh_baker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <bit>

#include "engine/navigation/navigation.h"

namespace engine::navigation {
namespace {

constexpr int kTileCells = 32;
constexpr float kCellHeight = 0.125f;
constexpr int kSmallestRegion = 8;         // cells; smaller islands, such as the top of a post, are dropped
constexpr int kMergedRegion = 400;         // cells
constexpr float kOutlineError = 1.2f;      // cells
constexpr float kHeightSampling = 3;       // metres between the samples that give a polygon its relief
constexpr float kHeightError = 0.3f;       // metres
// Detour's 32-bit references keep the other ten bits to tell a tile from its predecessors in the
// same slot. Its init accepts no fewer, so this cannot grow.
constexpr int kPolygonReferenceBits = 22;  // shared by the tile's number and the polygon's
constexpr unsigned short kWalkableFlag = 1;

}  // namespace

// Radius and height are rounded up to whole cells and the step down, so that rounding does not let
// the agent through or up where it would not fit: a step of 0.4 becomes 3 cells, or 0.375. The
// members are computed from one another, so their order in the class matters.
TileBaker::TileBaker(const NavigationMesh& settings, std::span<const Piece> scenery)
    : settings(settings),
      origin(settings.area.Min()),
      tileSize(kTileCells * settings.cellSize),
      columns(std::max(static_cast<int>(std::ceil(settings.area.Size().x / tileSize)), 0)),
      rows(std::max(static_cast<int>(std::ceil(settings.area.Size().z / tileSize)), 0)),
      radiusCells(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
      heightCells(static_cast<int>(std::ceil(settings.agentHeight / kCellHeight))),
      stepCells(FloorToInt(settings.stepHeight / kCellHeight)),
      borderCells(radiusCells + 3),
      border(borderCells * settings.cellSize),
      steepest(std::cos(settings.maxSlope * kDegToRad)),
      sceneryOfTile(columns * rows),
      rasterOfTile(columns * rows),
      withdrawn(scenery.size()) {
  // Bounds and triangles are copied, so the list may go once this returns, while the settings are
  // held by reference and must stay.
  for (const Piece& piece : scenery) boundsOfPiece.push_back(piece.bounds);
  for (int piece = 0; piece < Count(scenery); ++piece) {
    for (const Triangle& triangle : scenery[piece].triangles) SortIntoTiles(triangle, piece);
  }
}

std::unique_ptr<dtNavMesh> TileBaker::Run() {
  if (columns <= 0 || rows <= 0) return nullptr;
  // An area of 400 tiles takes 9 bits, which leaves 13, or 8192 polygons for each tile.
  const int tileBits = std::bit_width(unsigned(columns * rows));
  const dtNavMeshParams layout{
      {origin.x, origin.y, origin.z}, tileSize, tileSize, 1 << tileBits, 1 << (kPolygonReferenceBits - tileBits)};
  auto mesh = std::make_unique<dtNavMesh>();
  if (dtStatusFailed(mesh->init(&layout))) return nullptr;
  for (int z = 0; z < rows; ++z) {
    for (int x = 0; x < columns; ++x) BakeTile(*mesh, x, z, {});
  }
  return mesh;
}

std::vector<int> TileBaker::TilesUnder(const Bounds& box) const {
  std::vector<int> tiles;
  // The box grows by the border, since a tile also sees what lies just past its edge. With tiles
  // of 8 and a border of 1.5, a box from 7 to 7.5 lies in the first tile but changes the second
  // too, as 9 / 8 rounds down to 1.
  const Vec3 low = (box.Min() - origin - border) / tileSize, high = (box.Max() - origin + border) / tileSize;
  for (int z = std::max(FloorToInt(low.z), 0); z <= std::min(FloorToInt(high.z), rows - 1); ++z) {
    for (int x = std::max(FloorToInt(low.x), 0); x <= std::min(FloorToInt(high.x), columns - 1); ++x) {
      tiles.push_back(z * columns + x);
    }
  }
  return tiles;
}

Bounds TileBaker::ReachOf(int tile) const {
  const Vec3 corner = CornerOf(tile % columns, tile / columns);
  return Bounds::Between(corner - Vec3{border, 0, border},
                         corner + Vec3{tileSize + border, settings.area.Size().y, tileSize + border});
}

void TileBaker::Withdraw(int piece) {
  if (!HasIndex(withdrawn, piece)) return;
  withdrawn[piece] = true;
  // This only drops the stored rasters. The mesh keeps the piece until the caller has these tiles
  // baked again.
  for (const int tile : TilesUnder(boundsOfPiece[piece])) rasterOfTile[tile].known = false;
}

void TileBaker::Rebake(dtNavMesh& mesh, int tile, std::span<const Triangle* const> extra) {
  const int x = tile % columns, z = tile / columns;
  // Detour refuses a tile where one already is, so the old one goes first. If nothing walkable is
  // left, the place stays empty.
  if (const dtTileRef old = mesh.getTileRefAt(x, z, 0)) mesh.removeTile(old, nullptr, nullptr);
  BakeTile(mesh, x, z, extra);
}

Vec3 TileBaker::CornerOf(int x, int z) const { return origin + Vec3{x * tileSize, 0, z * tileSize}; }

void TileBaker::SortIntoTiles(const Triangle& triangle, int piece) {
  Bounds box{triangle[0], {}};
  box.Include(triangle[1]);
  box.Include(triangle[2]);
  for (const int tile : TilesUnder(box)) {
    const Vec3 corner = CornerOf(tile % columns, tile / columns);
    sceneryOfTile[tile].push_back({{triangle[0] - corner, triangle[1] - corner, triangle[2] - corner}, piece});
  }
}

void TileBaker::BakeTile(dtNavMesh& mesh, int x, int z, std::span<const Triangle* const> extra) {
  const int tile = z * columns + x;
  if (sceneryOfTile[tile].empty() && extra.empty()) return;
  const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  Rasterize(tile, extra, *solid);
  if (const std::optional<int> level = LevelOf(*solid)) {
    // A level tile gives the same polygons wherever it lies, as they are measured from its corner,
    // so each height is traced once and then reused.
    const auto [known, isNew] = levelPatches.try_emplace(*level);
    if (isNew) Trace(*solid, known->second);
    AddTile(mesh, known->second, x, z);
  } else {
    Patch patch;
    Trace(*solid, patch);
    AddTile(mesh, patch, x, z);
  }
}

void TileBaker::Rasterize(int tile, std::span<const Triangle* const> extra, rcHeightfield& solid) {
  const int cells = kTileCells + 2 * borderCells;
  const Vec3 low{-border, 0, -border}, high{tileSize + border, settings.area.Size().y, tileSize + border};
  rcCreateHeightfield(&context, solid, cells, cells, &low.x, &high.x, settings.cellSize, kCellHeight);
  Rasterized& known = rasterOfTile[tile];
  if (known.known) {
    Replay(known, solid);
  } else {
    for (const auto& [triangle, piece] : sceneryOfTile[tile]) {
      if (!withdrawn[piece]) RasterizeOne(triangle, solid);
    }
    // This has to come before the extra triangles are added, or they would stay in the stored
    // raster after their colliders had moved on.
    Remember(solid, known);
  }
  const Vec3 corner = CornerOf(tile % columns, tile / columns);
  for (const Triangle* triangle : extra) {
    RasterizeOne({(*triangle)[0] - corner, (*triangle)[1] - corner, (*triangle)[2] - corner}, solid);
  }
}

void TileBaker::RasterizeOne(const Triangle& triangle, rcHeightfield& solid) {
  const auto& [a, b, c] = triangle;
  // The winding counts: with a limit of 45 degrees the normal's y must exceed about 0.71, so a
  // face that looks down, at -1, is solid but not walkable.
  const bool walkable = Normalized(Cross(b - a, c - a)).y > steepest;
  rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, solid, stepCells);
}

void TileBaker::Remember(const rcHeightfield& solid, Rasterized& rasterized) {
  const auto columnAt = [&](int index) {
    std::vector<Span> column;
    for (const rcSpan* span = solid.spans[index]; span; span = span->next) {
      column.push_back({uint16_t(span->smin), uint16_t(span->smax), uint8_t(span->area)});
    }
    return column;
  };
  const auto isLike = [&](int index, std::span<const Span> usual) {
    const rcSpan* span = solid.spans[index];
    for (const Span& other : usual) {
      if (!span || span->smin != other.bottom || span->smax != other.top || span->area != other.area) return false;
      span = span->next;
    }
    return span == nullptr;
  };
  const int columns = solid.width * solid.height;
  const auto likeness = [&](std::span<const Span> usual) {
    int alike = 0;
    for (int index = 0; index < columns; ++index) alike += isLike(index, usual);
    return alike;
  };
  // Mostly the ground, which the middle or the corner of a tile shows.
  std::vector<Span> usual = columnAt(0);
  if (std::vector<Span> middle = columnAt(columns / 2); likeness(middle) > likeness(usual)) usual = std::move(middle);
  // A poor choice of the usual column costs only memory, since each one that differs is kept
  // whole.
  rasterized = {.known = true, .usual = usual};
  for (int index = 0; index < columns; ++index) {
    if (isLike(index, usual)) continue;
    const std::vector<Span> column = columnAt(index);
    // An empty column among ground is kept with a count of zero, or Replay would fill it with
    // ground. The index has to fit 16 bits, which it does up to 256 cells a side.
    rasterized.unusual.push_back({uint16_t(index), uint16_t(column.size())});
    rasterized.spans.insert(rasterized.spans.end(), column.begin(), column.end());
  }
  rasterized.spans.shrink_to_fit();
  rasterized.unusual.shrink_to_fit();
}

void TileBaker::Replay(const Rasterized& rasterized, rcHeightfield& solid) {
  auto unusual = rasterized.unusual.begin();
  const Span* spans = rasterized.spans.data();
  for (int index = 0; index < solid.width * solid.height; ++index) {
    std::span<const Span> column = rasterized.usual;
    // Both lists are in column order, so one pass is enough: with {5, 2} and {9, 1}, column 5
    // takes the first two spans, column 9 the third, and the others the usual ones.
    if (unusual != rasterized.unusual.end() && unusual->column == index) {
      column = {spans, (unusual++)->spans};
      spans += column.size();
    }
    for (const Span& span : column) {
      // The spans of a stored column neither overlap nor touch, so none merge here and the merge
      // threshold of 0 has no effect.
      rcAddSpan(&context, solid, index % solid.width, index / solid.width, span.bottom, span.top, span.area, 0);
    }
  }
}

// The height of a tile that is nothing but one level floor.
std::optional<int> TileBaker::LevelOf(const rcHeightfield& solid) const {
  std::optional<int> level;
  for (const rcSpan* span : std::span(solid.spans, solid.width * solid.height)) {
    while (span && span->area == RC_NULL_AREA) span = span->next;
    // Each column, those of the border included, must have a walkable span on top, at the same
    // height: tops of 8, 8 and 9 are not level. Unwalkable spans beneath it give no polygons and
    // are skipped.
    if (!span || span->next || (level && *level != int(span->smax))) return std::nullopt;
    level = int(span->smax);
  }
  return level;
}

void TileBaker::Trace(rcHeightfield& solid, Patch& patch) {
  // This changes the heightfield, so it must follow Remember and LevelOf. The height filter comes
  // second, as it would strip the floor under a low obstacle, which would then no longer count as
  // a step up from walkable ground.
  rcFilterLowHangingWalkableObstacles(&context, stepCells, solid);
  rcFilterWalkableLowHeightSpans(&context, heightCells, solid);
  const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
  const Owned<rcContourSet, rcFreeContourSet> outlines(rcAllocContourSet());
  const bool traced =
      rcBuildCompactHeightfield(&context, heightCells, stepCells, solid, *open) &&
      rcErodeWalkableArea(&context, radiusCells, *open) &&
      rcBuildRegionsMonotone(&context, *open, borderCells, kSmallestRegion, kMergedRegion) &&
      rcBuildContours(&context, *open, kOutlineError, 0, *outlines) &&
      rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *patch.polygons) &&
      rcBuildPolyMeshDetail(&context, *patch.polygons, *open, kHeightSampling, kHeightError, *patch.relief);
  // A failed step leaves a patch without polygons, which AddTile passes over.
  if (!traced) patch.polygons->npolys = 0;
  // Recast leaves the flags at zero, and Detour's default filter passes over polygons that have
  // none.
  std::fill_n(patch.polygons->flags, patch.polygons->npolys, kWalkableFlag);
}

void TileBaker::AddTile(dtNavMesh& mesh, const Patch& patch, int x, int z) const {
  const rcPolyMesh& polygons = *patch.polygons;
  if (polygons.npolys == 0) return;
  const Vec3 corner = CornerOf(x, z);
  const Vec3 farCorner = corner + Vec3{tileSize, settings.area.Size().y, tileSize};
  // Polygon corners are cells counted from the tile's corner, but relief points are plain
  // coordinates and have to be moved into the world. A copy is moved, because level tiles share
  // the patch.
  std::vector<float> reliefPoints(patch.relief->verts, patch.relief->verts + 3 * patch.relief->nverts);
  for (size_t i = 0; i < reliefPoints.size(); ++i) reliefPoints[i] += corner[i % 3];

  dtNavMeshCreateParams tile{
      .verts = polygons.verts,
      .vertCount = polygons.nverts,
      .polys = polygons.polys,
      .polyFlags = polygons.flags,
      .polyAreas = polygons.areas,
      .polyCount = polygons.npolys,
      .nvp = polygons.nvp,
      .detailMeshes = patch.relief->meshes,
      .detailVerts = reliefPoints.data(),
      .detailVertsCount = patch.relief->nverts,
      .detailTris = patch.relief->tris,
      .detailTriCount = patch.relief->ntris,
      .tileX = x,
      .tileY = z,
      .bmin = {corner.x, corner.y, corner.z},
      .bmax = {farCorner.x, farCorner.y, farCorner.z},
      .walkableHeight = settings.agentHeight,
      .walkableRadius = settings.agentRadius,
      .walkableClimb = settings.stepHeight,
      .cs = settings.cellSize,
      .ch = kCellHeight,
      .buildBvTree = true,
  };
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&tile, &data, &size)) return;
  // Once added, the data belongs to the mesh, which frees it with the tile; if adding fails, it is
  // still ours to free.
  if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

}  // namespace engine::navigation
