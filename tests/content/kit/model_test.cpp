/*
 * Checks the modelling kit by measuring the triangles it produces. SurveyOf turns a model into a
 * mesh and sums up its volume, closure, normals and edges, and the tests compare those sums with
 * known solids or with the same model after it is dented. The notch test uses paint instead, to
 * find surface where there should be none.
 */
#include "content/kit/model.h"

#include "tests/support/world_test.h"

namespace content {
namespace {

struct Survey {
  float volume = 0;       // negative when it is inside out
  Vec3 leak;              // the sum of its triangles' areas along their normals, which is zero when it is closed
  float worstNormal = 0;  // degrees from its triangle's
  float longestEdge = 0;
};

// Each triangle spans a tetrahedron with the origin, whose signed volume is Dot(a, area) / 3. Over
// a closed mesh these add up to the volume, wherever the origin lies, and the area vectors cancel
// out.
Survey SurveyOf(const Model& model) {
  const Asset<Mesh> mesh = model.ToMesh();
  Survey survey;
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    // The remainder makes corner(3) the first corner again, which closes the third edge in the
    // loop below.
    const auto corner = [&](size_t k) { return mesh->vertices[mesh->indices[i + k % 3]]; };
    const Vec3 a = corner(0).position;
    const Vec3 area = Cross(corner(1).position - a, corner(2).position - a) / 2.f;
    survey.volume += Dot(a, area) / 3;
    survey.leak += area;
    for (size_t k = 0; k < 3; ++k) {
      survey.worstNormal = std::max(survey.worstNormal, Angle(corner(k).normal, area));
      survey.longestEdge = std::max(survey.longestEdge, Distance(corner(k).position, corner(k + 1).position));
    }
  }
  return survey;
}

TEST(ModelTest, SolidsAreClosedFaceOutwardsAndHoldWhatTheyShould) {
  // A 3 by 2 outline less a 1 by 1 notch has an area of 5, so a depth of 2 gives the volume of 10
  // expected below.
  const std::vector<Vec2> notched{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // The squashed ball should hold 4π/3 * 3 * 0.5 = 2π. Its negative factor mirrors it, so the
  // volume would come out negative if the triangles kept their winding.
  const std::tuple<const char*, Model, float> cases[] = {
      {"box", Box({1, 2, 3}, 0), 6},
      {"bevelled box", Box({1, 2, 3}), 6},
      {"ball", Ball(1, 40), 4 * kPi / 3},
      {"capsule", Capsule(1, 4, 40), 4 * kPi / 3 + 2 * kPi},
      {"cylinder", Cylinder(1, 2, 40), 2 * kPi},
      {"pyramid", Cone(1, 3, 0, 4), 2},
      {"torus", Torus(2, 0.5f, 40), 8.16f},
      {"wedge", Wedge({1, 2, 3}), 3},
      {"rod", Rod({1, 3, 1}, {1, 1, 1}, 1, 40), 2 * kPi},
      {"tube", Lathe({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, 40), 3 * kPi},
      {"notched extrusion", Extrusion(notched, 2), 10},
      {"extrusion listed backwards", Extrusion({notched.rbegin(), notched.rend()}, 2), 10},
      {"mirrored", Wedge({1, 2, 3}).Turned({10, 20, 30}).At({4, 0, 0}).Mirrored(), 6},
      {"squashed", Ball(1, 40).Scaled({3, -0.5f, 1}), 2 * kPi},
      {"tapered to a point", Box({2, 3, 2}, 0).Tapered({0, 0}), 4},
      {"ringed", Box(kOne).At({3, 0, 0}).Ringed(5).Faceted(), 5},
  };
  for (const auto& [name, model, volume] : cases) {
    // Moving a closed mesh leaves its volume alone, but moving one with a hole changes the sum by
    // a third of Dot(shift, leak).
    const Survey survey = SurveyOf(model.At({1, 2, 3}));
    EXPECT_NEAR(survey.volume, volume, volume * 0.02f) << name;
    EXPECT_TRUE(Near(survey.leak, kZero)) << name;
    EXPECT_LT(survey.worstNormal, 60) << name;
  }
}

TEST(ModelTest, AnExtrusionDoesNotCoverItsOwnNotch) {
  const Model arch = Extrusion({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 2}, {0, 2}}, 1);
  // The outline's first coordinate runs along z here. The margin of 0.01 leaves out the notch's
  // own walls and ceiling, so only a surface across the opening turns black.
  const auto inNotch = [](Vec3 point) { return point.z > 1.01f && point.z < 1.99f && point.y < 0.99f; };
  const Model marked = arch.PaintedBy([&](Vec3 point, Vec3) { return inNotch(point) ? kBlack : kWhite; });
  EXPECT_THAT(marked.ToMesh()->vertices, testing::Each(testing::Field(&Mesh::Vertex::color, kWhite)));
}

TEST(ModelTest, ASubdividedModelDentsWithoutCracking) {
  const Model fine = Box({1, 2, 5}).Subdivided(0.4f);
  EXPECT_LE(SurveyOf(fine).longestEdge, 0.4f);
  // The shift depends on position alone, so corners that share a place stay together. A corner
  // lying in the middle of a neighbour's undivided edge would move off it and show as a leak.
  const Survey dented = SurveyOf(fine.Warped([](Vec3 p) { return p + kUp * (0.3f * std::sin(2 * p.z + p.x)); }));
  EXPECT_TRUE(Near(dented.leak, kZero));
  EXPECT_LT(dented.worstNormal, 90);
}

}  // namespace
}  // namespace content
