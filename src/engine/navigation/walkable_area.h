#pragma once

#include <DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/navigation.h"

namespace engine::navigation {

// A point of the mesh.
struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point;
};

// The polygons from one spot towards another, and how far they get.
struct Route {
  static constexpr int kMaxLength = 256;

  std::vector<dtPolyRef> polygons;
  Vec3 end;
};

// A baked mesh and the questions asked of it.
class WalkableArea {
 public:
  dtNavMeshQuery query;
  dtQueryFilter filter;

  explicit WalkableArea(std::unique_ptr<dtNavMesh> baked);

  dtNavMesh& Mesh() { return *mesh; }
  // Call it once tiles have been baked again: spots found before then may be gone.
  void Refresh();
  // Goes up with every Refresh.
  int Revision() const { return revision; }
  bool IsValid(dtPolyRef polygon) const { return mesh->isValidPolyRef(polygon); }

  // That of the running NavigationMesh, or null.
  static const std::shared_ptr<WalkableArea>& Current();

  // The nearest spot within a box of these extents.
  std::optional<Spot> Nearest(Vec3 point, Vec3 extents) const;
  // The spot that something at this point stands on or beside. Chasers ask about the same few points over and over,
  // so the latest answers are kept.
  std::optional<Spot> Locate(Vec3 point);
  // Saves a search for a point whose spot is known.
  void Remember(Vec3 point, Spot spot);

  bool AreConnected(Spot a, Spot b) const { return IslandOf(a.polygon) == IslandOf(b.polygon); }
  Route FindRoute(Spot from, Spot to) const;
  std::vector<Vec3> Corners(Vec3 from, const Route& route) const;

 private:
  struct Answer {
    Vec3 point{kInfinity};
    std::optional<Spot> spot;
  };
  static constexpr int kAnswerBits = 12;

  void FindIslands();
  void Flood(dtPolyRef start, int island);
  size_t IndexOf(dtPolyRef polygon) const;
  int IslandOf(dtPolyRef polygon) const { return islands[IndexOf(polygon)]; }
  Answer& AnswerFor(Vec3 point);

  std::unique_ptr<dtNavMesh> mesh;
  std::vector<size_t> firstPolygonOfTile;
  std::vector<int> islands;  // for each polygon; those that can be walked between have the same
  std::array<Answer, 1 << kAnswerBits> answers;
  int revision = 0;
};

}  // namespace engine::navigation
