#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Points sorted into cells on the ground, for finding the nearest of them to any point in space without looking at
// them all. Nearest is the smallest squared distance, and of two at the same distance the one added first, exactly as
// a walk through them in the order of adding would decide. It knows the points only as they were added, so it serves
// while they stand still: a whole pass of questions asked at one moment.
class NearestPoints {
 public:
  struct Found {
    int index = -1;              // in the order of adding; -1 for none
    float distance = kInfinity;  // squared
  };

  void Clear();
  void Add(Vec3 point);
  // Sorts what was added into cells; call it before asking.
  void Build();
  Found Nearest(Vec3 from) const;

 private:
  int Column(double x) const;
  int Row(double z) const;
  void Consider(int cell, Vec3 from, Found& best) const;

  std::vector<Vec3> points;
  std::vector<int> sorted;     // indices of points, cell by cell, each cell in the order of adding
  std::vector<int> cellStart;  // into `sorted`, one more than there are cells
  double minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  double cellSize = 1;  // m
  int columns = 0, rows = 0;
};

}  // namespace engine
