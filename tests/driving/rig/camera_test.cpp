/*
 * Drives the rig that RigTest sets up and judges the chase camera only by the main camera's pose,
 * field of view and projection of the car. Each test calls Begin first, since the car and the rig
 * do not exist before it, then pushes keys or mouse moves and lets frames pass before it looks
 * again.
 */
#include "engine/render/camera.h"

#include "app/layers.h"
#include "driving/rig/camera_controller.h"
#include "driving/vehicles/trailer_controller.h"
#include "tests/driving/rig/rig_test.h"

namespace game {
namespace {

class ChaseCameraTest : public RigTest {
 protected:
  static Drosk::CameraController& Chase() { return *Find<Drosk::CameraController>(); }
  static Vec3 Eye() { return Camera::Main()->Position(); }
  // DeltaAngle folds the heading into a signed angle around zero, so a view two degrees to the
  // left reads -2 and not 358, and can be compared with 0.
  static float Yaw() { return DeltaAngle(0, Camera::Main()->Object().Angles().y); }
};

TEST_F(ChaseCameraTest, TheCarDoesNotShiverInThePictureAtAnyFrameRate) {
  Begin();
  Hold(Key::W);
  ASSERT_TRUE(RunUntil([&] { return car->CurrentSpeed > 28; }, 20));
  Hold(Key::W, false);
  RunFor(1);
  const std::vector<std::vector<double>> rhythms = {{30}, {47}, {60}, {144}, {240}, {35, 110, 60}};
  for (const std::vector<double>& rates : rhythms) {
    Vec2 last = Camera::Main()->WorldToScreen(car->Position());
    for (int frame = 0; frame < 40; ++frame) {
      // The modulo walks through the rates in turn: {35, 110, 60} gives steps of 1/35, 1/110 and
      // 1/60 s and starts over, while a single rate gives an even rhythm.
      world.RunFrame(1 / rates[frame % rates.size()]);
      const Vec2 now = Camera::Main()->WorldToScreen(car->Position());
      // std::exchange returns the previous point while storing the new one, so each frame is
      // measured against the one just before it.
      ASSERT_LT(Distance(now, std::exchange(last, now)), 0.5f) << "pixels, at " << rates.front();
    }
  }
  // A car that had stopped would hold still in the picture whatever the camera did, so the result
  // counts only if it is still moving.
  EXPECT_GT(car->CurrentSpeed, 15);
}

TEST_F(ChaseCameraTest, StaysInFrontOfWallsButIgnoresLooseThings) {
  Begin();
  const Vec3 free = Eye();
  const struct {
    int layer;
    std::optional<BodySettings> body;
    bool blocks;
  } cases[] = {{layer::kGround, std::nullopt, true},
               {layer::kGravyGunObject, BodySettings{.kinematic = true}, true},
               {layer::kGravyGunObject, BodySettings{.gravity = false}, false}};
  for (const auto& [wallLayer, body, blocks] : cases) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition({0, 3.5f, -4.5f});
    wall.SetLayer(wallLayer);
    wall.Add<BoxCollider>(Vec3{6, 6, 1});
    if (body) wall.Add<Body>(*body);
    RunFrames(2);
    // The wall is 1 thick around z = -4.5, so its face towards the car is at -4; an eye with z
    // above -4 has been pulled in front of it.
    EXPECT_EQ(Eye().z > -4, blocks);
    wall.Destroy();
    RunFrames(2);
    EXPECT_TRUE(Near(Eye(), free, 0.05f));
  }
}

TEST_F(ChaseCameraTest, AViewTurnedByHandHoldsUntilTheCarHasDrivenOn) {
  Begin();
  input::Push(MouseMoveEvent{.delta = {500, 0}});
  RunFor(3);
  EXPECT_NEAR(Yaw(), 70, 1);
  Hold(Key::W);
  // Three seconds at rest did not bring the view back, and neither do these first 4.5 units of
  // driving; only the two seconds after them do.
  ASSERT_TRUE(RunUntil([&] { return car->Position().z > 4.5f; }));
  EXPECT_NEAR(Yaw(), 70, 1);
  RunFor(2);
  EXPECT_NEAR(Yaw(), 0, 2);
}

TEST_F(ChaseCameraTest, WidensWhileBoosting) {
  Begin(GameObjectType::CarRace);
  Hold(Key::W);
  Hold(Key::F);
  EXPECT_TRUE(RunUntil([] { return Camera::Main()->fieldOfView > 73; }, 2));
  Hold(Key::F, false);
  EXPECT_TRUE(RunUntil([] { return Camera::Main()->fieldOfView < 61; }, 2));
}

TEST_F(ChaseCameraTest, DrawsBackForATrailer) {
  Begin(GameObjectType::CarTruck);
  const float alone = Eye().z;
  const auto trailer = Instantiate(content::TrailerTemplate().Get<TrailerController>());
  // Shifts the trailer by the gap between the two connectors, so that they coincide and coupling
  // becomes possible.
  trailer->Object().MoveBy(car->TrailerConnectorPosition->Position() - trailer->TrailerConnectorPosition->Position());
  ASSERT_TRUE(RunUntil([&] { return car->CanConnectTrailer; }));
  Press(Key::T);
  // Taken right after the key press, while the camera is still drawing back: it must then be
  // nearer to the old distance than to the final one.
  const float onTheWay = Eye().z;
  RunFor(2);
  EXPECT_LT(Eye().z, alone - 5);
  EXPECT_GT(onTheWay, (alone + Eye().z) / 2) << "it must not jump";
}

}  // namespace
}  // namespace game
