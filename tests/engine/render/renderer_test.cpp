/*
 * Checks what renderers report and build without drawing a picture: which value of a property
 * wins, and the shape of a trail. Property tests read back through GetColor and GetVector. Trail
 * tests move an object frame by frame and then measure the bounds or count the quads that the
 * trail adds to a draw list.
 */
#include "engine/render/draw_list.h"
#include "engine/render/lines.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using RendererTest = WorldTest;

int QuadsOf(const Renderer& renderer) {
  DrawList list;
  list.Begin(DrawList::Purpose::Picture, {{0, 10, 0}});
  list.Add(renderer, renderer.WorldBounds());
  // A quad has four vertices, and the list is new, so nothing else is counted.
  return Count(list.LooseGeometry().vertices) / 4;
}

TEST_F(RendererTest, AnOverrideBeatsTheMaterialWhichBeatsTheNeutralValue) {
  constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
  const auto material = MakeAsset(Material{.properties = {{kColor, kRed}, {kMainTextureTransform, Vec4(3, 2, 0, 0)}}});
  auto& renderer = SceneObject::Create("Lamp").Add<MeshRenderer>(nullptr, material);
  EXPECT_EQ(renderer.GetColor(), kRed);
  // The only material is in slot 0, so slot 1 falls through to the neutral white.
  EXPECT_EQ(renderer.GetColor(kColor, 1), kWhite);
  EXPECT_EQ(renderer.GetColor(kEmission), kBlack);

  renderer.Set(kColor, kGreen);
  renderer.Set(kColor, kBlue, 1);
  EXPECT_EQ(renderer.GetColor(kColor, 0), kGreen);
  EXPECT_EQ(renderer.GetColor(kColor, 1), kBlue);
  // Setting without a slot also replaces what was set for a single slot, so slot 1 turns from blue
  // to green.
  renderer.Set(kColor, kGreen);
  EXPECT_EQ(renderer.GetColor(kColor, 1), kGreen);

  renderer.SetTextureOffset({0.5f, 0});
  // The offset is the last two components; the first two must be carried over from the material.
  EXPECT_EQ(renderer.GetVector(kMainTextureTransform), Vec4(3, 2, 0.5f, 0));
}

TEST_F(RendererTest, ATrailIsAsLongAsItsLifetimeAndShrinksAwayAtRest) {
  SceneObject& comet = SceneObject::Create("Comet");
  auto& trail = comet.Add<TrailRenderer>();
  // With no width, the bounds measure the length alone: 10 units a second for 0.5 seconds is 5.
  // The tolerance is far below the spacing of 2, so the tail may not shorten in whole spacings.
  trail.width = 0;
  trail.lifetime = 0.5f;
  trail.minSpacing = 2;
  for (int frame = 0; frame < 120; ++frame) {
    comet.MoveBy(kRight * 10.f * float(kFrame));
    RunFrames();
  }
  EXPECT_NEAR(trail.WorldBounds().Size().x, 5, 0.2);
  // Shift moves the recorded points along with the object; without it the trail would stretch over
  // the jump of 100.
  trail.Shift({-100, 0, 0});
  comet.MoveBy({-100, 0, 0});
  EXPECT_NEAR(trail.WorldBounds().Size().x, 5, 0.2);
  RunFor(1.1);
  EXPECT_NEAR(trail.WorldBounds().Size().x, 0, 0.001);
}

TEST_F(RendererTest, ATrailLeavesAGapWhereItWasNotEmitting) {
  SceneObject& wheel = SceneObject::Create("Wheel");
  auto& trail = wheel.Add<TrailRenderer>();
  for (const bool emitting : {true, true, true, false, false, true, true}) {
    trail.emitting = emitting;
    wheel.MoveBy(kForward);
    RunFrames();
  }
  // Three points in a row make two quads and the last two make one; nothing bridges the gap.
  EXPECT_EQ(QuadsOf(trail), 2 + 1);
  wheel.SetActive(false);
  wheel.SetActive(true);
  EXPECT_EQ(QuadsOf(trail), 0);
}

}  // namespace
}  // namespace engine
