/*
 * Checks that StackApart moves overlapping labels downwards until they are clear, leaving the
 * first few fixed, and that it ends even at huge coordinates.
 */
#include "engine/ui/stacking.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kGap = 2;

Rect Label(float x, float y) { return {{x, y}, {90, 18}}; }

bool Apart(const Rect& a, const Rect& b) {
  // Rectangles that merely share an edge count as apart.
  const Rect both = a.Intersection(b);
  return both.size.x * both.size.y == 0;
}

TEST(StackingTest, OverlappingLabelsHangBelowTheOnesBeforeThem) {
  std::vector<Rect> labels{Label(0, 100), Label(10, 95), Label(-20, 104), Label(300, 100), Label(5, 20)};
  StackApart(labels, 1, kGap);
  EXPECT_FLOAT_EQ(labels[0].min.y, 100);  // fixed
  // Label 1 spans 95 to 113 and meets label 0, so it drops to 80. Label 2 then hangs below that,
  // at 60.
  EXPECT_FLOAT_EQ(labels[1].min.y, 100 - kGap - 18);
  EXPECT_FLOAT_EQ(labels[2].min.y, labels[1].min.y - kGap - 18);
  EXPECT_FLOAT_EQ(labels[3].min.y, 100);  // beside the others, so it stays
  EXPECT_FLOAT_EQ(labels[4].min.y, 20);   // already clear of them
  for (size_t a = 0; a < labels.size(); ++a) {
    for (size_t b = a + 1; b < labels.size(); ++b) EXPECT_TRUE(Apart(labels[a], labels[b])) << a << " and " << b;
  }
}

TEST(StackingTest, FarFromTheScreenItEndsEvenWhereFloatsAreCoarse) {
  // Near 1e9 neighbouring floats are 64 apart, so a step of 20 rounds away to nothing. Waiting for
  // such labels to separate would not end.
  for (const float far : {-1e9f, 3e8f}) {
    std::vector<Rect> labels{Label(far, far), Label(far, far), Label(far, far)};
    StackApart(labels, 0, kGap);
    EXPECT_EQ(labels[0].min.y, far);
  }
}

}  // namespace
}  // namespace engine
