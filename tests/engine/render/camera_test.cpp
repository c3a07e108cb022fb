/*
 * Checks a camera's projection to and from the screen, how Main picks a camera, and what counts as
 * visible when nothing is drawn. The fixture makes one untagged camera, which the tests then pose,
 * tag or restrict to layers.
 */
#include "engine/render/camera.h"

#include "content/kit/model.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class CameraTest : public WorldTest {
 protected:
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(CameraTest, ScreenPointsHaveYUpAndTheDistanceAheadAsZ) {
  camera.fieldOfView = 90;
  camera.Object().SetPose({5, 1, 0}, Euler(0, 90, 0));
  EXPECT_TRUE(Near(camera.WorldToScreen({15, 1, 0}), {640, 360, 10}));
  // At 90 degrees the view 10 units ahead reaches 10 units up, which is 360 pixels, so a unit is
  // 36 pixels. Facing +X, the camera has -Z on its right, so z = -5 gives 640 + 5 * 36 = 820.
  EXPECT_TRUE(Near(camera.WorldToScreen({15, 11, -5}), {820, 720, 10}));
  EXPECT_LT(camera.WorldToViewport({0, 1, 0}).z, 0);
  // The camera's own position is at distance 0, where a plain perspective divide isn't finite.
  EXPECT_TRUE(IsFinite(camera.WorldToViewport(camera.Position())));

  EXPECT_TRUE(Near(camera.ViewportToWorld({820 / camera.PixelSize().x, 1, 10}), {15, 11, -5}));
  EXPECT_TRUE(Near(camera.ScreenRay({820, 720}).direction, Normalized(Vec3(10, 10, -5))));
}

TEST_F(CameraTest, MainIsTheFirstRunningOneWithTheTag) {
  EXPECT_FALSE(Camera::Main());
  Camera& second = SceneObject::Create("Second").Add<Camera>();
  camera.Object().tag = second.Object().tag = kMainCameraTag;
  EXPECT_EQ(Camera::Main(), Ref(camera));
  camera.Object().SetActive(false);
  EXPECT_EQ(Camera::Main(), Ref(second));
  second.Object().Destroy();
  RunFrames();
  EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, VisibilityFollowsTheFrustumAndTheLayersWithoutAWindow) {
  SceneObject& crate = SceneObject::Create("Crate");
  const Renderer& renderer = content::AddModel(crate, content::Box({2, 2, 2}).ToMesh());
  // The crate reaches 1 unit from its centre, so at x = 11 its edge at x = 10 is still in view.
  const std::pair<Vec3, bool> cases[] = {{{0, 0, 10}, true},   {{0, 0, -10}, false}, {{11, 0, 10}, true},
                                         {{14, 0, 10}, false}, {{0, 9, 10}, false},  {{0, 0, 1100}, false}};
  for (const auto& [position, visible] : cases) {
    crate.SetPosition(position);
    EXPECT_EQ(renderer.IsVisible(), visible) << position.x << " " << position.y << " " << position.z;
  }
  crate.SetPosition({0, 0, 10});
  camera.layers = LayerMask::Of(4);
  EXPECT_FALSE(renderer.IsVisible());
}

}  // namespace
}  // namespace engine
