/*
 * Draws small scenes into an unseen square window and judges them by the colour of single pixels
 * and by the counts of draw calls and triangles. A test adds cubes, lights or overlay batches,
 * calls Draw, which keeps the statistics in drawn, and then reads pixels through Seen or PixelAt.
 * Seen projects a world point with the fixture's camera, so the screen size set in the constructor
 * has to match the window.
 */
#include "engine/render/graphics.h"

#include "content/kit/materials.h"
#include "content/kit/model.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

namespace materials = content::materials;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr int kSide = 96;  // pixels
constexpr Vec2 kMiddle{kSide / 2, kSide / 2};

// Alpha is left out of the comparison; the tolerance absorbs rounding and, where a test widens it,
// shading.
testing::AssertionResult Looks(Color actual, Color expected, float tolerance = 0.02f) {
  return Near({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, tolerance);
}

OverlayBatch FullScreen(Color color, Asset<Texture> texture = nullptr) {
  OverlayBatch batch{.texture = std::move(texture)};
  // Two triangles that share the diagonal from (0, 0) to (1, 1); scaled by kSide, the corners land
  // on pixels 0 and 96.
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    batch.vertices.push_back({Vec3(uv * float(kSide), 0), uv, color});
  }
  return batch;
}

// A camera at the origin that looks along +Z at a black background, drawn without a display.
class GraphicsTest : public WorldTest {
 protected:
  Window window{{.width = kSide, .height = kSide, .unseen = true}};
  Graphics graphics;
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  Asset<Mesh> cube = content::Box(kOne, 0).ToMesh();
  DrawStatistics drawn;

  GraphicsTest() {
    screen::SetSize({kSide, kSide});
    camera.background = Camera::Background::Color;
  }
  // The screen size outlives the fixture, so it is put back for the tests that run next.
  ~GraphicsTest() override { screen::SetSize({1280, 720}); }

  MeshRenderer& AddCube(Vec3 position, Color color, Asset<Material> material = materials::Glow(), Vec3 size = kOne) {
    SceneObject& object = SceneObject::Create("Cube");
    object.SetPosition(position);
    object.SetLocalScale(size);
    MeshRenderer& renderer = content::AddModel(object, cube, std::move(material));
    // The colour is set on the renderer and not on the material, so cubes can share one material
    // and still differ.
    renderer.Set(kColor, color);
    return renderer;
  }
  Light& AddLight(Light::Kind kind, Vec3 position, Vec3 angles) {
    SceneObject& object = SceneObject::Create("Light");
    object.SetPose(position, Euler(angles));
    return object.Add<Light>(kind);
  }
  void Draw(std::vector<OverlayBatch> overlay = {}) { drawn = graphics.Draw(overlay); }
  // Gives the colour of whatever shows at that pixel, which is the nearest thing on the line of
  // sight and not necessarily the thing at the point.
  Color Seen(Vec3 point) { return graphics.PixelAt(Vec2(camera.WorldToScreen(point))); }
};

TEST_F(GraphicsTest, CopiesKeepTheirOwnColoursInOneDrawCallAndHiddenOnesAreLeftOut) {
  constexpr Color kDusk = Color::Hex(0x1a4080);
  AddCube({-2, 0, 6}, kRed);
  AddCube({2, 2, 6}, kDusk);
  AddCube({2, -2, 6}, kBlack).Set(kEmission, kGreen);
  AddCube({0, 0, -6}, kWhite);
  AddCube({0, 0, 6}, kWhite).SetEnabled(false);
  // The result has to be the same at every quality level, down to the number of draw calls.
  for (int level = 0; level < Count(quality::Names()); ++level) {
    quality::SetLevel(level);
    Draw();
    EXPECT_TRUE(Looks(Seen({-2, 0, 6}), kRed));
    EXPECT_TRUE(Looks(Seen({2, 2, 6}), kDusk));
    EXPECT_TRUE(Looks(Seen({2, -2, 6}), kGreen));
    EXPECT_TRUE(Looks(Seen({0, 0, 6}), kBlack));
    EXPECT_EQ(drawn.drawCalls, 1);
    // Three cubes of 12 triangles remain: the one behind the camera and the disabled one must not
    // reach the statistics.
    EXPECT_EQ(drawn.triangles, 3 * 12);
  }
}

TEST_F(GraphicsTest, AMirroredObjectShowsItsOutside) {
  cube = content::Box(kOne, 0).PaintedBy([](Vec3, Vec3 normal) { return normal.z < 0 ? kGreen : kRed; }).ToMesh();
  AddCube({-1, 0, 6}, kWhite);
  // A negative scale turns the winding of the triangles round. If culling ignored that, the front
  // would vanish and the red inside of the far face would show instead of green.
  AddCube({1, 0, 6}, kWhite, materials::Glow(), {-1, 1, 1});
  Draw();
  EXPECT_TRUE(Looks(Seen({-1, 0, 5.5f}), kGreen));
  EXPECT_TRUE(Looks(Seen({1, 0, 5.5f}), kGreen));
}

TEST_F(GraphicsTest, RiggedFiguresFollowTheirBonesInOneDrawCall) {
  const content::Model part = content::Box(kOne, 0);
  // Both boxes lie on the same spot in the mesh and only the bones part them: red stays on bone 0,
  // the hips, and green goes with bone 1, the head.
  const auto mesh = content::Model{part.Painted(kRed), part.Painted(kGreen).OnBone(1)}.ToMesh();
  Refs<SceneObject> heads;
  for (const float x : {-2.f, 2.f}) {
    SceneObject& figure = SceneObject::Create("Figure");
    heads.push_back(figure.AddChild("Head", {x, 2, 6}));
    figure.Add<RiggedRenderer>(mesh, materials::Glow()).bones = {figure.AddChild("Hips", {x, 0, 6}), heads.back()};
  }
  // Switching off a bone's object hides the part that hangs on it, while the rest of the figure
  // stays in the shared draw call.
  heads[1]->SetActive(false);
  Draw();
  EXPECT_TRUE(Looks(Seen({-2, 0, 6}), kRed));
  EXPECT_TRUE(Looks(Seen({-2, 2, 6}), kGreen));
  EXPECT_TRUE(Looks(Seen({2, 0, 6}), kRed));
  EXPECT_TRUE(Looks(Seen({2, 2, 6}), kBlack));
  EXPECT_EQ(drawn.drawCalls, 1);
}

TEST_F(GraphicsTest, TransparentThingsAreDrawnFromFarToNear) {
  const auto glass = MakeAsset(Material{.blending = Blending::Transparent, .lit = false});
  AddCube({0, 0, 4}, kRed.WithAlpha(0.5f), glass);
  AddCube({0, 0, 8}, kGreen.WithAlpha(0.5f), glass);
  Draw();
  // Green over black gives (0, 0.5, 0), and red over that gives (0.5, 0.25, 0). The cubes were
  // added near one first, so drawing in order of adding would give (0.25, 0.5, 0).
  EXPECT_TRUE(Looks(graphics.PixelAt(kMiddle), {0.5f, 0.25f, 0}));
}

TEST_F(GraphicsTest, SunlitGroundShowsItsPaintAndShadowsFallInBothCascades) {
  constexpr Color kPaint{0.6f, 0.6f, 0.6f};
  // The sun shines down at 45 degrees towards +X, so a shadow lands as far along X as its caster
  // is high.
  AddLight(Light::Kind::Sun, {}, {45, 90, 0});
  AddCube({0, -0.5f, 0}, kPaint, materials::Paint(), {400, 1, 400});
  // The camera looks straight down from two heights, to reach a near and a far cascade. At height
  // 8 the offset is 2: the blocker at (-2, 4, 0) throws its shadow on (2, 0, 0), and (2, 0, 2)
  // stays sunlit.
  for (const float height : {8.f, 45.f}) {
    const float offset = height / 4;
    camera.Object().SetPose({0, height, 0}, Euler(90, 0, 0));
    MeshRenderer& blocker = AddCube({-offset, 2 * offset, 0}, kWhite, nullptr, Vec3(offset / 2));
    Draw();
    EXPECT_TRUE(Looks(Seen({offset, 0, offset}), kPaint, 0.08f)) << height;
    EXPECT_LT(Seen({offset, 0, 0}).r, kPaint.r * 0.8f) << height;
    // The lower bound makes sure that shaded ground still gets light from the sky and isn't simply
    // black.
    EXPECT_GT(Seen({offset, 0, 0}).r, kPaint.r * 0.5f) << height;
    // This also keeps the first blocker's shadow out of the second round, as the object itself
    // stays in the scene.
    blocker.castsShadow = false;
    Draw();
    EXPECT_TRUE(Looks(Seen({offset, 0, 0}), kPaint, 0.08f)) << height;
  }
}

TEST_F(GraphicsTest, LampsLightWhatIsWithinTheirRangeAndCone) {
  auto& night = camera.Object().Add<Atmosphere>();
  // With no light from sky or ground, what the lamps miss is truly black.
  night.skyLight = night.groundLight = kBlack;
  AddCube({0, 0, 10.5f}, kWhite, nullptr, {20, 20, 1});
  Light& bulb = AddLight(Light::Kind::Point, {-3, 0, 9}, {});
  bulb.color = kRed;
  bulb.range = 3;
  AddLight(Light::Kind::Spot, {3, 0, 7}, {}).color = kGreen;
  Draw();
  EXPECT_TRUE(Looks(Seen({-3, 0, 10}), kRed, 0.3f));
  EXPECT_TRUE(Looks(Seen({3, 0, 10}), kGreen, 0.3f));
  EXPECT_TRUE(Looks(Seen({3, 2, 10}), kBlack));
  // The wall's face is at z = 10. This point is 3.5 up from the bulb's axis and 1 away in depth,
  // about 3.64 in all and so past the range of 3. The point before it is 2 up at 3 ahead of the
  // spot, about 34 degrees off its axis.
  EXPECT_TRUE(Looks(Seen({-3, 3.5f, 10}), kBlack));
}

TEST_F(GraphicsTest, FarThingsMeltIntoTheHorizonOfTheSky) {
  const auto& atmosphere = camera.Object().Add<Atmosphere>();
  camera.background = Camera::Background::Sky;
  AddCube({0, 0, 700}, kRed, materials::Glow(), Vec3(100));
  Draw();
  // The middle pixel is the red cube, faded wholly into the horizon; the next one is bare sky
  // beside it, so the two must meet without an edge.
  EXPECT_TRUE(Looks(graphics.PixelAt(kMiddle), atmosphere.horizon));
  EXPECT_TRUE(Looks(graphics.PixelAt({10, kMiddle.y}), atmosphere.horizon, 0.03f));
}

TEST_F(GraphicsTest, DepthTellsSurfacesAMetreApartAtFifteenKilometres) {
  // Without this the fog would hide both distant surfaces.
  camera.Object().Add<Atmosphere>().fogEnd = kInfinity;
  camera.farClip = 20'000;
  AddCube({0, 0, 15'000}, kGreen, materials::Glow(), {5000, 5000, 0.1f});
  AddCube({0, 0, 15'001}, kRed, materials::Glow(), {9000, 9000, 0.1f});
  // A tiny cube 0.3 ahead proves that the precision far away isn't bought by moving the near plane
  // out.
  AddCube({0.04f, 0, 0.3f}, kBlue, materials::Glow(), Vec3(0.02f));
  Draw();
  EXPECT_TRUE(Looks(graphics.PixelAt(kMiddle), kGreen));
  EXPECT_TRUE(Looks(Seen({0.04f, 0, 0.3f}), kBlue));
}

TEST_F(GraphicsTest, ALaterCameraDrawsItsLayersOverTheWorld) {
  constexpr int kHands = 9;
  Camera& hands = camera.Object().Add<Camera>();
  hands.background = Camera::Background::Keep;
  hands.layers = LayerMask::Of(kHands);
  // The higher depth draws later, so hands comes after the main camera at -2.
  hands.depth = -1;
  camera.layers = ~hands.layers;
  camera.depth = -2;
  AddCube({0, 0, 3}, kRed, materials::Glow(), {9, 9, 1});
  // The green cube is farther away than the red slab and still has to show, so the later camera
  // must not test against the depth left by the first. The corner stays red because Keep leaves
  // the earlier colours in place.
  AddCube({0, 0, 6}, kGreen).Object().SetLayer(kHands);
  Draw();
  EXPECT_TRUE(Looks(graphics.PixelAt(kMiddle), kGreen));
  EXPECT_TRUE(Looks(graphics.PixelAt({5, 5}), kRed));
}

TEST_F(GraphicsTest, ACameraWithATargetDrawsIntoItAndNotOntoTheScreen) {
  Camera& mirror = SceneObject::Create("Mirror").Add<Camera>();
  mirror.Object().SetAngles({0, 180, 0});
  mirror.target = MakeAsset(Texture{.width = 32, .height = 32});
  // The cube is behind the main camera and in front of the mirror, which is turned by 180 degrees.
  AddCube({0, 2, -6}, kGreen, materials::Glow(), Vec3(2));
  Draw();
  EXPECT_TRUE(Looks(Seen({0, 2, 6}), kBlack));
  Draw({FullScreen(kWhite, mirror.target)});
  // The mirror sees the cube 2 up and 6 ahead, and its square picture fills the square screen, so
  // the cube appears where the main camera would show a point 2 up and 6 ahead. A picture upside
  // down would fail here.
  EXPECT_TRUE(Looks(Seen({0, 2, 6}), kGreen));
}

TEST_F(GraphicsTest, AContentShaderReadsEachRenderersPropertiesAndABrokenOneIsReportedOnce) {
  const auto material = [](std::string name, std::string source) {
    return MakeAsset(
        Material{.lit = false, .shader = MakeAsset(Shader{name, source}), .properties = {{"_Rim", kGreen}}});
  };
  // The material supplies _Rim and a renderer may supply _Hit. Where _Hit isn't set it counts as 0
  // and mix yields the green rim; at 1 it yields the renderer's own red.
  const auto shield = material("Shield",
                               "uniform vec4 _Rim; uniform float _Hit;"
                               "vec4 Shade(Fragment f) { return mix(_Rim, f.color, _Hit); }");
  AddCube({-2, 0, 6}, kRed, shield);
  AddCube({0, 0, 6}, kRed, shield).Set("_Hit", 1.f);
  // A shader that doesn't compile must not lose the object, which falls back to its plain colour.
  AddCube({2, 0, 6}, kBlue, material("Garbled", "not a shader"));
  Draw();
  // The second draw would report the broken shader again if the failure weren't remembered.
  Draw();
  EXPECT_TRUE(Looks(Seen({-2, 0, 6}), kGreen));
  EXPECT_TRUE(Looks(Seen({0, 0, 6}), kRed));
  EXPECT_TRUE(Looks(Seen({2, 0, 6}), kBlue));
  EXPECT_EQ(TakeErrors("Garbled"), 1);
}

TEST_F(GraphicsTest, AParticleSystemIsOneDrawCall) {
  auto& system = SceneObject::Create("Spray").Add<ParticleSystem>(ParticleSettings{}, materials::Translucent());
  system.Emit(100, {.position = Vec3(-2, 0, 6), .color = kRed});
  system.Emit(1, {.position = Vec3(-1, 0, 3), .color = kGreen});
  system.Emit(100, {.position = Vec3(2, 0, 6), .color = kBlue});
  // The points (-1, 0, 3), (-2, 0, 6) and (-3, 0, 9) lie on one line from the camera. The farthest
  // is emitted last, so drawing in order of emission would cover the green one.
  system.Emit(1, {.position = Vec3(-3, 0, 9), .color = kRed});
  Draw();
  EXPECT_TRUE(Looks(Seen({-2, 0, 6}), kGreen));
  EXPECT_TRUE(Looks(Seen({2, 0, 6}), kBlue));
  EXPECT_EQ(drawn.drawCalls, 1);
}

TEST_F(GraphicsTest, TheOverlayIsClippedOnTheScreenAndHiddenBySolidThingsInTheWorld) {
  OverlayBatch panel = FullScreen(kRed.WithAlpha(0.5f));
  // The clip takes in rows 0 to 9, so pixel 9 is tinted and pixel 10 is not.
  panel.clip = {{0, 0}, {kSide, 10}};
  OverlayBatch sign = FullScreen(kGreen);
  sign.worldLayer = kDefaultLayer;
  // Spreads the sign from -3 to 3 at z = 10, behind the blue cube at z = 6, which therefore hides
  // its middle.
  for (OverlayBatch::Vertex& vertex : sign.vertices) vertex.position = Vec3(vertex.uv * 6.f - 3.f, 10);
  AddCube({0, 0, 6}, kBlue);
  Draw({sign, panel});
  EXPECT_TRUE(Looks(graphics.PixelAt({20, 9}), {0.5f, 0, 0}));
  EXPECT_TRUE(Looks(graphics.PixelAt({20, 10}), kBlack));
  EXPECT_TRUE(Looks(Seen({2, 2, 10}), kGreen));
  EXPECT_TRUE(Looks(graphics.PixelAt(kMiddle), kBlue));
}

TEST_F(GraphicsTest, APortraitFillsItsFrameFromTheFirstDrawWithoutADarkFringe) {
  // The ball is far from the origin, so the portrait has to be framed by the mesh's bounds.
  const auto ball = [] { return content::Ball(30, 24).At({500, 0, 0}).Painted(kRed).ToMesh(); };
  const auto portrait = MakeAsset(Texture{.width = kSide / 4, .height = kSide / 4, .portrait = {ball}});
  camera.backgroundColor = {0.6f, 0, 1};
  Draw({FullScreen(kWhite, portrait)});
  // 38 of the 48 pixels from the middle to the edge must still be ball; the background's blue of 1
  // would show if the ball were framed too small.
  for (const Vec2& offset : {Vec2(0, 0), Vec2(38, 0), Vec2(-38, 0), Vec2(0, 38), Vec2(0, -38)}) {
    EXPECT_LT(graphics.PixelAt(kMiddle + offset).b, 0.5f) << offset.x << " " << offset.y;
  }
  EXPECT_TRUE(Looks(graphics.PixelAt({2, 2}), camera.backgroundColor));
  // Walks from a corner to the middle, across the ball's edge. Red is 0.6 in the background and 1
  // on the ball, so a proper blend stays between them, and a dip below 0.58 means that black was
  // mixed in.
  for (int i = 0; i < kSide / 2; ++i) EXPECT_GT(graphics.PixelAt(Vec2(i, kSide - 1 - i)).r, 0.58f) << i;
}

TEST_F(GraphicsTest, WhatDeadAssetsHeldOnTheGpuIsFreed) {
  MeshRenderer& renderer = AddCube({0, 0, 4}, kWhite);
  for (const Color color : {kRed, kGreen, kBlue}) {
    // Mesh and texture are both replaced in each round, which drops the last hold on the old pair.
    // The cache must stay at 2 and not grow to 4 and 6.
    renderer.mesh = content::Box(kOne).ToMesh();
    renderer.Set(kMainTexture, MakeAsset(Texture{.width = 2, .height = 2, .paint = [=](Vec2) { return color; }}));
    Draw();
    EXPECT_TRUE(Looks(graphics.PixelAt(kMiddle), color));
    EXPECT_EQ(graphics.CachedAssets(), 2);
  }
}

TEST_F(GraphicsTest, SavingSaysWhenItFails) {
  Draw();
  EXPECT_FALSE(graphics.SavePng("/no such folder/picture.png"));
}

}  // namespace
}  // namespace engine
