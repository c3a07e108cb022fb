#include "engine/core/nearest_points.h"

namespace engine {
namespace {

constexpr double kPointsPerCell = 2;
constexpr double kSmallestCell = 0.5;  // m
constexpr int kMostCellsAcross = 1024;
// A cell is given up only when all of it is farther than the best by this share, which is far more than rounding can
// make of a distance; so what it gives up could never have won, not even a tie.
constexpr double kRoundingMargin = 1e-5;

constexpr double Squared(double value) { return value * value; }

}  // namespace

void NearestPoints::Clear() {
  points.clear();
  sorted.clear();
  cellStart.clear();
  columns = rows = 0;
}

void NearestPoints::Add(Vec3 point) { points.push_back(point); }

void NearestPoints::Build() {
  sorted.clear();
  cellStart.clear();
  columns = rows = 0;
  if (points.empty()) return;
  minX = maxX = points.front().x;
  minZ = maxZ = points.front().z;
  for (const Vec3& point : points) {
    minX = std::min<double>(minX, point.x), maxX = std::max<double>(maxX, point.x);
    minZ = std::min<double>(minZ, point.z), maxZ = std::max<double>(maxZ, point.z);
  }
  const double across = std::ceil(std::sqrt(points.size() / kPointsPerCell));
  cellSize = std::max({(maxX - minX) / across, (maxZ - minZ) / across, kSmallestCell,
                       std::max(maxX - minX, maxZ - minZ) / kMostCellsAcross});
  columns = int((maxX - minX) / cellSize) + 1;
  rows = int((maxZ - minZ) / cellSize) + 1;

  cellStart.assign(size_t(columns) * rows + 1, 0);
  std::vector<int> cellOf(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    cellOf[i] = Row(points[i].z) * columns + Column(points[i].x);
    ++cellStart[cellOf[i] + 1];
  }
  for (size_t cell = 1; cell < cellStart.size(); ++cell) cellStart[cell] += cellStart[cell - 1];
  sorted.resize(points.size());
  std::vector<int> next(cellStart.begin(), cellStart.end() - 1);
  for (size_t i = 0; i < points.size(); ++i) sorted[next[cellOf[i]]++] = static_cast<int>(i);
}

int NearestPoints::Column(double x) const { return std::clamp(int((x - minX) / cellSize), 0, columns - 1); }

int NearestPoints::Row(double z) const { return std::clamp(int((z - minZ) / cellSize), 0, rows - 1); }

void NearestPoints::Consider(int cell, Vec3 from, Found& best) const {
  for (int i = cellStart[cell]; i < cellStart[cell + 1]; ++i) {
    const int index = sorted[i];
    const float distance = LengthSquared(points[index] - from);
    if (distance < best.distance || (distance == best.distance && distance < kInfinity && index < best.index)) {
      best = {index, distance};
    }
  }
}

// Ring by ring round the cell nearest to it. A point outside the grid is first brought to its edge: whatever lies in
// the grid is at least as far from the point as from the edge, and as far again as from there.
NearestPoints::Found NearestPoints::Nearest(Vec3 from) const {
  Found best;
  if (sorted.empty()) return best;
  const double x = std::clamp<double>(from.x, minX, maxX), z = std::clamp<double>(from.z, minZ, maxZ);
  const double outside = Squared(from.x - x) + Squared(from.z - z);
  const int column = Column(x), row = Row(z);
  for (int ring = 0; ring <= std::max(columns, rows); ++ring) {
    // A cell of the ring lies more than ring - 1 cells away; one of those is kept back for the rounding of cells.
    const double nearest = outside + Squared(std::max(ring - 2, 0) * cellSize);
    if (nearest > best.distance * (1 + kRoundingMargin)) break;
    for (int r = std::max(row - ring, 0); r <= std::min(row + ring, rows - 1); ++r) {
      const bool edge = r == row - ring || r == row + ring;
      const int step = edge ? 1 : 2 * ring;
      for (int c = column - ring; c <= column + ring; c += std::max(step, 1)) {
        if (c >= 0 && c < columns) Consider(r * columns + c, from, best);
      }
    }
  }
  return best;
}

}  // namespace engine
