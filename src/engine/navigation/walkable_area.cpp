/*
 * Answers where a point lies on a Detour mesh, whether two spots are connected and how to walk
 * between them. Every polygon is labelled with the number of its island by flood fill, so
 * AreConnected merely compares two numbers. The labels and the remembered answers depend on the
 * tiles as they are, which is why Refresh has to follow any change to them.
 */
#include "engine/navigation/walkable_area.h"

#include <bit>

namespace engine::navigation {
namespace {

constexpr int kSearchNodes = 2048;
constexpr Vec3 kStandingReach{1.5f, 2, 1.5f};
constexpr int kNoIsland = -1;

}  // namespace

WalkableArea::WalkableArea(std::unique_ptr<dtNavMesh> baked) : mesh(std::move(baked)) {
  query.init(mesh.get(), kSearchNodes);
  FindIslands();
}

void WalkableArea::Refresh() {
  FindIslands();
  // An emptied slot holds a point at infinity, which no finite point equals, so it cannot pass for
  // an answer.
  answers.fill({});
  ++revision;
}

// Labels lie in one array, tile after tile. An empty tile gets an entry too, so that the tile's
// number stays a valid index: tiles of 3, 0 and 5 polygons start at 0, 3 and 3.
void WalkableArea::FindIslands() {
  firstPolygonOfTile.clear();
  islands.clear();
  for (int tile = 0; tile < mesh->getMaxTiles(); ++tile) {
    const dtMeshHeader* header = std::as_const(*mesh).getTile(tile)->header;
    firstPolygonOfTile.push_back(islands.size());
    if (header) islands.resize(islands.size() + header->polyCount, kNoIsland);
  }
  int islandCount = 0;
  for (int index = 0; index < mesh->getMaxTiles(); ++index) {
    const dtMeshTile* tile = std::as_const(*mesh).getTile(index);
    for (int number = 0; tile->header && number < tile->header->polyCount; ++number) {
      const dtPolyRef polygon = mesh->getPolyRefBase(tile) | number;
      if (IslandOf(polygon) == kNoIsland) Flood(polygon, islandCount++);
    }
  }
}

void WalkableArea::Flood(dtPolyRef start, int island) {
  for (std::vector<dtPolyRef> open{start}; !open.empty();) {
    const dtPolyRef reference = open.back();
    open.pop_back();
    // Several neighbours may have pushed the same polygon before its turn came, so the label is
    // checked here, which also ends the walk round loops.
    if (IslandOf(reference) != kNoIsland) continue;
    islands[IndexOf(reference)] = island;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh->getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      open.push_back(tile->links[link].ref);
    }
  }
}

size_t WalkableArea::IndexOf(dtPolyRef polygon) const {
  return firstPolygonOfTile[mesh->decodePolyIdTile(polygon)] + mesh->decodePolyIdPoly(polygon);
}

std::optional<Spot> WalkableArea::Nearest(Vec3 point, Vec3 extents) const {
  Spot spot;
  query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
  // Any polygon whose bounds touch the box is a candidate, however far off it lies itself.
  if (!spot.polygon || !Bounds{point, extents}.Contains(spot.point)) return std::nullopt;
  return spot;
}

// The top 12 bits of the hash choose one of 4096 slots. Different points can share one, as those
// that differ only in height do, so a reader must compare the stored point first; a newer answer
// simply replaces the older.
WalkableArea::Answer& WalkableArea::AnswerFor(Vec3 point) {
  const uint32_t hash = std::bit_cast<uint32_t>(point.x) * 0x9e3779b1u + std::bit_cast<uint32_t>(point.z) * 0x85ebca6bu;
  return answers[hash >> (32 - kAnswerBits)];
}

std::optional<Spot> WalkableArea::Locate(Vec3 point) {
  if (!IsFinite(point)) return std::nullopt;
  Answer& answer = AnswerFor(point);
  // A failed search is kept as well, so asking again about a point off the mesh costs nothing.
  if (answer.point != point) answer = {point, Nearest(point, kStandingReach)};
  return answer.spot;
}

void WalkableArea::Remember(Vec3 point, Spot spot) { AnswerFor(point) = {point, spot}; }

Route WalkableArea::FindRoute(Spot from, Spot to) const {
  std::array<dtPolyRef, Route::kMaxLength> path;
  int length = 0;
  // Most of the time nothing is in the way, and a search would bend the route round the corners of tiles.
  float reached = 0;
  Vec3 wallNormal;
  query.raycast(from.polygon, &from.point.x, &to.point.x, &filter, &reached, &wallNormal.x, path.data(), &length,
                Route::kMaxLength);
  // The ray got through only if its last polygon is the goal's; otherwise its path is overwritten
  // by a real search.
  if (length == 0 || path[length - 1] != to.polygon) {
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, path.data(), &length,
                   Route::kMaxLength - 1);
  }
  // A route has at least one polygon, which Corners and the walker's corridor rely on.
  if (length == 0) return {{from.polygon}, from.point};
  Route route{{path.begin(), path.begin() + length}, to.point};
  // A route that falls short ends at the point of its last polygon closest to the goal.
  if (path[length - 1] != to.polygon) query.closestPointOnPoly(path[length - 1], &to.point.x, &route.end.x, nullptr);
  return route;
}

std::vector<Vec3> WalkableArea::Corners(Vec3 from, const Route& route) const {
  // Crossing n polygons passes n - 1 shared edges, which with the start and the end makes at most
  // n + 1 corners.
  std::vector<Vec3> corners(route.polygons.size() + 1);
  int count = 0;
  query.findStraightPath(&from.x, &route.end.x, route.polygons.data(), Count(route.polygons), &corners.front().x,
                         nullptr, nullptr, &count, Count(corners));
  corners.resize(count);
  return corners;
}

}  // namespace engine::navigation
