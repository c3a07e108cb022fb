/*
 * Checks which view a camera takes, where it ends up and how steady the picture is. The rig tests
 * build a bare camera and targets whose views sit 10 behind them, then switch targets or views and
 * read the rig's position, parent and logged messages. The last test loads the real mission and
 * measures in pixels how far a point on the ship strays.
 */
#include "engine/render/camera.h"

#include "combat/camera/set_camera_layer_mask.h"
#include "combat/camera/vehicle_camera_controllers.h"
#include "content/install.h"
#include "content/space/mission/mission.h"
#include "content/space/ships/ship_recipe.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "tests/combat/flying_test.h"

namespace content::space {
namespace {

class CameraRigTest : public WorldTest {
 protected:
  CameraTarget& Target(std::vector<std::pair<Asset<CameraView>, int>> anchors) {
    return *Build([&](SceneObject& root) {
              root.Add<CameraTarget>().FillFromHierarchy();
              for (const auto& [view, index] : anchors) AddView(root, view, index, kBack * 10.f);
            }).Get<CameraTarget>();
  }

  CameraEntity& rig = *Build([](SceneObject& root) {
                         // The camera is added first, so that it is there when the CameraEntity
                         // fills itself from the hierarchy.
                         root.Add<Camera>();
                         root.Add<CameraEntity>().FillFromHierarchy();
                       }).Get<CameraEntity>();
};

TEST_F(CameraRigTest, ViewsCycleInTheirOrderAndAMissingOneFallsBack) {
  rig.SetCameraTarget(Target({{views::Cockpit(), 1}, {views::Chase(), 0}}));
  // Cockpit is listed first but has index 1, so starting in Chase shows that the index sets the
  // order.
  EXPECT_EQ(rig.CurrentView(), views::Chase());
  rig.CycleCameraView(false);
  EXPECT_EQ(rig.CurrentView(), views::Cockpit());
  // The rig hangs from a parent in the cockpit view, and must be let go again when the missing
  // view falls back to Chase.
  EXPECT_TRUE(rig.Object().Parent());
  rig.SetView(views::Overhead());
  EXPECT_EQ(logged.Count("No CameraViewTarget found for Camera View type Overhead. Defaulting to Chase"), 1);
  EXPECT_FALSE(rig.Object().Parent());
}

TEST_F(CameraRigTest, ATargetWithoutAnchorsLeavesTheCameraWhereItIs) {
  CameraTarget& former = Target({{views::Chase(), 0}});
  rig.SetCameraTarget(former);
  rig.SetCameraTarget(Target({}));
  // Moving the former target shows that the rig has let go of it: a camera still following would
  // rise by up to 50.
  former.Object().MoveBy(kUp * 50.f);
  RunFrames(10);
  EXPECT_FALSE(rig.HasCameraViewTarget());
  EXPECT_TRUE(Near(rig.Position(), kBack * 10.f));
}

TEST_F(CameraRigTest, AWallPullsTheCameraInAndATriggerDoesNot) {
  CameraTarget& target = Target({{views::Chase(), 0}});
  target.CameraViewTargets().front()->positionFollowStrength = 0;
  rig.SetCameraTarget(target);
  Collider& wall = Build([](SceneObject&) {}, kBack * 5.f).Add<BoxCollider>(Vec3{9, 9, 2}).SetTrigger();
  RunFrames(5);
  EXPECT_NEAR(rig.Position().z, -10, 0.01f);
  wall.SetTrigger(false);
  RunFrames(5);
  // The wall spans z = -6 to -4, between the target at 0 and the camera at -10. Once solid, it
  // brings the camera to its near face at -4.
  EXPECT_NEAR(rig.Position().z, -4, 0.01f);
}

TEST_F(CameraRigTest, MistakesInARigAreReported) {
  // The rig has two mistakes: a VehicleCameraController beside a plain CameraEntity, and a layer
  // name that does not exist.
  Build([](SceneObject& root) {
    root.Add<CameraEntity>();
    root.Add<VehicleCameraController>();
    root.Add<Camera>();
    auto& mask = root.Add<SetCameraLayerMask>();
    mask.FillFromHierarchy();
    mask.layerNames = {"Nowhere"};
  });
  EXPECT_EQ(TakeErrors("Must be used with Vehicle Camera instead."), 1);
  EXPECT_EQ(TakeErrors("Cannot add layer 'Nowhere'"), 1);
}

using MissionCameraTest = WorldTest;

// The origin shifts several times while it watches, and frames beat against steps.
TEST_F(MissionCameraTest, TheShipHoldsStillInThePictureFiftyKilometresOut) {
  Install();
  scenes::Load(kMissionScene);
  RunFor(5);
  VehicleCamera& rig = *Find<VehicleCamera>();
  SceneObject& ship = rig.TargetVehicle()->Object();
  // This is about 50,249 from the origin, just over the 50,000 that the last check asks for.
  ship.SetPosition({30'000, 5'000, 40'000});
  for (const auto& view : {views::Chase(), views::Cockpit()}) {
    rig.SetView(view);
    RunFor(5);
    const auto wingtip = [&] { return Vec2(rig.mainCamera->WorldToScreen(ship.PointToWorld({2, 0, 5}))); };
    // Taken after the view has had 5 s to settle. Later frames are compared with this point and
    // not with the frame before, so a slow drift counts as well as a jump.
    const Vec2 resting = wingtip();
    float worst = 0;
    for (int frame = 0; frame < 1200; ++frame) {
      // Every third frame lasts 1/30 s and the others 1/144 s, so the 1200 frames cover about 19 s
      // at an uneven pace.
      world.RunFrame(frame % 3 ? 1.0 / 144 : 1.0 / 30);
      worst = std::max(worst, Distance(wingtip(), resting));
    }
    EXPECT_LT(worst, 0.5f) << "pixels, in the view " << view->m_ID;
  }
  EXPECT_GT(Length(FloatingOriginManager::Instance()->FocusedTransformFloatingPosition()), 50'000);
}

}  // namespace

}  // namespace content::space
