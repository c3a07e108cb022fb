#include "engine/core/nearest_points.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace engine {
namespace {

// What the cells must agree with: a walk through all of them in the order of adding.
NearestPoints::Found Walk(const std::vector<Vec3>& points, Vec3 from) {
  NearestPoints::Found best;
  for (int i = 0; i < Count(points); ++i) {
    const float distance = LengthSquared(points[i] - from);
    if (distance < best.distance) best = {i, distance};
  }
  return best;
}

// Crowds on a lattice, where many stand equally far from a point or on the very same spot, asked from inside, from
// the lattice's own points and from far outside; and crowds on one line or one spot, whose cells are degenerate.
TEST(NearestPointsTest, AgreesWithAWalkInTheOrderOfAdding) {
  RandomStream random(7);
  const auto lattice = [&](float step) {
    return Vec3(random.Int(-6, 7) * step, random.Int(0, 3) * step, random.Int(-6, 7) * step);
  };
  struct Crowd {
    const char* what;
    int size;
    Vec3 spread;  // of each axis, as a share of the lattice
  };
  for (const Crowd& crowd : {Crowd{"square", 300, kOne},
                             {"sparse", 12, kOne},
                             {"line", 80, {1, 0, 0}},
                             {"spot", 20, kZero},
                             {"one", 1, kOne}}) {
    for (const float step : {0.25f, 2.5f, 40.f}) {
      std::vector<Vec3> points;
      NearestPoints cells;
      for (int i = 0; i < crowd.size; ++i) {
        points.push_back(lattice(step) * crowd.spread + Vec3(1000, 0, -500));
        cells.Add(points.back());
      }
      cells.Build();
      for (int query = 0; query < 400; ++query) {
        Vec3 from = lattice(step) + Vec3(1000, 0, -500);
        if (query % 4 == 1) from = points[random.Int(0, Count(points))];
        if (query % 4 == 2) from += random.OnSphere() * step * 50.f;
        if (query % 4 == 3) from += random.InSphere() * step;
        const NearestPoints::Found expected = Walk(points, from), found = cells.Nearest(from);
        ASSERT_EQ(found.index, expected.index) << crowd.what << " " << step << " from " << query;
        ASSERT_EQ(found.distance, expected.distance) << crowd.what << " " << step << " from " << query;
      }
    }
  }
}

TEST(NearestPointsTest, NoneUntilBuiltWithSomething) {
  NearestPoints cells;
  cells.Build();
  EXPECT_EQ(cells.Nearest(kZero).index, -1);
  cells.Add(kUp);
  cells.Build();
  EXPECT_EQ(cells.Nearest({1e6f, 0, -1e6f}).index, 0);
  cells.Clear();
  EXPECT_EQ(cells.Nearest(kZero).index, -1);
}

}  // namespace
}  // namespace engine
