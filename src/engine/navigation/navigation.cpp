/*
 * Bakes the walkable area when the component starts, makes it the current one and answers
 * questions about it. WhenStarted builds the baker and the carving, and EachFrame drives the
 * carving from then on. Sample, FindPath and CanReach read the current area, and give an empty or
 * negative answer while there is none.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/carving.h"
#include "engine/navigation/mesh_baker.h"
#include "engine/navigation/walkable_area.h"

namespace engine {

using navigation::WalkableArea;

namespace {

RunLocal<std::shared_ptr<WalkableArea>> currentArea;

// A spot that is this near the point is as near as any.
constexpr float kRightThere = 0.5f;

}  // namespace

const std::shared_ptr<WalkableArea>& WalkableArea::Current() { return *currentArea; }

NavigationMesh::NavigationMesh() { callOrder = kEngineOrder; }

NavigationMesh::~NavigationMesh() = default;

bool NavigationMesh::IsSettled() const { return !carving || carving->IsSettled(); }

void NavigationMesh::WhenStarted() {
  const std::vector<navigation::Piece> scenery = navigation::GatherScenery(area, layers);
  baker = std::make_unique<navigation::TileBaker>(*this, scenery);
  std::unique_ptr<dtNavMesh> mesh = baker->Run();
  if (mesh) {
    baked = std::make_shared<WalkableArea>(std::move(mesh));
    // The carving names starting pieces by their index, so it must get the very list that the
    // baker was built from.
    carving = std::make_unique<navigation::Carving>(*this, scenery, *baker, *baked);
  }
  *currentArea = baked;
}

void NavigationMesh::EachFrame() {
  if (carving) carving->Update();
}

void NavigationMesh::WhenDestroyed() {
  // Another mesh may have put its own area here since, and that one must stay.
  if (*currentArea == baked) currentArea->reset();
  if (carving) carving->Stop();
  carving.reset();
}

namespace navigation {

std::optional<Vec3> Sample(Vec3 point, float radius) {
  WalkableArea* area = currentArea->get();
  if (!area || !IsFinite(point)) return std::nullopt;
  std::optional<Spot> spot = area->Locate(point);
  if (!spot || Distance(spot->point, point) > kRightThere) spot = area->Nearest(point, Vec3(radius));
  // This also holds for a spot found at once: one 0.4 away passes the check above, but not a
  // radius of 0.2.
  if (!spot || Distance(spot->point, point) > radius) return std::nullopt;
  area->Remember(spot->point, *spot);
  return spot->point;
}

NavigationPath FindPath(Vec3 from, Vec3 to) {
  WalkableArea* area = currentArea->get();
  if (!area) return {};
  const std::optional<Spot> start = area->Locate(from), goal = area->Locate(to);
  if (!start || !goal) return {};
  // Without a connection the corners are still returned, marked as partial.
  return {area->AreConnected(*start, *goal) ? PathStatus::Complete : PathStatus::Partial,
          area->Corners(start->point, area->FindRoute(*start, *goal))};
}

bool CanReach(Vec3 from, Vec3 to) {
  WalkableArea* area = currentArea->get();
  if (!area) return false;
  const std::optional<Spot> start = area->Locate(from), goal = area->Locate(to);
  return start && goal && area->AreConnected(*start, *goal);
}

}  // namespace navigation

}  // namespace engine
