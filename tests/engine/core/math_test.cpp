/*
 * Pins down conventions and edge cases of the rotation, vector, curve and random helpers, mostly
 * where a plain formula would divide by zero, overflow or lose information.
 */
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

TEST(MathTest, EulerAnglesApplyZThenXThenYAndReadBack) {
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_NEAR(Angle(Euler(20, 130, 75), AngleAxis(130, kUp) * AngleAxis(20, kRight) * AngleAxis(75, kForward)), 0,
              0.01);
  EXPECT_TRUE(Near(EulerAngles(Euler(-20, 200, 75)), {340, 200, 75}, 0.01f));
  // Looking straight down, y and z turn about the same line, so the whole turn is read back as y.
  EXPECT_TRUE(Near(EulerAngles(Euler(90, 40, 0)), {90, 40, 0}, 0.05f));
  EXPECT_EQ(EulerAngles(LookRotation({1, 0, 1})).x, 0);
}

TEST(MathTest, DegenerateInputStaysFinite) {
  // Paired with each other these give zero, equal, opposite and nearly zero directions, where axes
  // and normals are undefined.
  const Vec3 vectors[] = {kZero, kUp, kDown, kForward, kBack, Vec3(1e-20f), {3, -4, 5}};
  for (const Vec3& a : vectors) {
    for (const Vec3& b : vectors) {
      EXPECT_TRUE(IsFinite(Slerp(a, b, 0.5f) + RotateTowards(a, b, 10) + Project(a, b) + MoveTowards(a, b, 1)));
      EXPECT_TRUE(Near(LookRotation(a, b) * kForward, Normalized(a) == kZero ? kForward : Normalized(a)));
      if (Normalized(a) == kZero || Normalized(b) == kZero) continue;
      EXPECT_TRUE(Near(FromToRotation(a, b) * Normalized(a), Normalized(b)));
    }
  }
  EXPECT_EQ(Angle(kZero, Vec3(-1)), 0);
  EXPECT_EQ(Ratio(1, 0), 0);
  EXPECT_EQ(Progress(0, 0), 1);
  EXPECT_EQ(RoundToInt(1e30f), std::numeric_limits<int>::max());
}

TEST(CurveTest, HoldsItsEndsAndSmoothingNeverOvershoots) {
  const Curve straight{{0, 1}, {2, 5}, {3, 5}};
  EXPECT_FLOAT_EQ(straight.Evaluate(-1), 1);
  // A quarter of the way from 1 to 5: 1 + 4 * 0.25 = 2.
  EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 2);
  EXPECT_FLOAT_EQ(straight.Evaluate(9), 5);

  const Curve smooth = Curve::Smooth({{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 1}});
  // The curve must never fall, so a bulge above 1 before the flat end would show as a drop.
  for (float time = 0; time < 2; time += 0.01f) {
    EXPECT_LE(smooth.Evaluate(time), smooth.Evaluate(time + 0.01f) + 1e-6f) << time;
  }
}

TEST(RandomTest, DrawsStayInRangeAndRepeatWithTheSeed) {
  RandomStream a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int drawn = a.Int(-2, 3);
    EXPECT_EQ(drawn, b.Int(-2, 3));
    EXPECT_TRUE(drawn >= -2 && drawn < 3);
  }
  EXPECT_EQ(a.Pick(std::vector<int>()), 0);
}

}  // namespace
}  // namespace engine
