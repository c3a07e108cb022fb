/*
 * Puts the player into a tank, holds keys or presses the fire button, and checks driving, tracks,
 * gun, turret, cameras and the way out. Tests call Board first, since it fills in the tank that
 * the other helpers and checks use. Held keys stay down until they are released, so a later step
 * can build on an earlier one.
 */
#include "content/tanks/tanks.h"

#include "driving/vehicles/car_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input_events.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "player/controls/tank_controls.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/tanks/guns_controller.h"
#include "sandbox/tanks/tanks_controller.h"
#include "sandbox/tanks/turret_controller.h"
#include "tests/sandbox/sandbox_test.h"

namespace game {
namespace {

// In a tank at (0, 0, 10) that faces +Z.
class TanksTest : public SandboxTest {
 protected:
  Ref<TanksController> tank;

  void Board(GameObjectType kind = GameObjectType::T72) {
    tank = Spawn(kind, kForward * 10.f).Get<TanksController>();
    tank->Object().SetRotation(kNoRotation);
    ViewController::Instance()->ActivateCar(tank->carController);
    RunFor(0.3);
  }
  // The angle is signed, so a slight turn to the left reads as -10 and not 350.
  float Heading() const { return DeltaAngle(0, tank->Object().Angles().y); }
  static void Hold(Key key, bool down = true) { input::Push(KeyEvent{key, down}); }
  // The search includes inactive objects, so the button can be pressed even after the tank has
  // been left.
  static void PressFire() { Find<TankShootButton>(Search::WithInactive)->OnClick(); }
};

TEST_F(TanksTest, SteersOnlyWhileItDrivesAndTopsOut) {
  Board();
  Hold(Key::D);
  RunFor(1);
  EXPECT_NEAR(Heading(), 0, 0.1f);
  // D is still held from the step before, so the tank turns as soon as it drives.
  Hold(Key::W);
  RunFor(2);
  EXPECT_GT(Heading(), 60);
  Hold(Key::D, false);
  RunFor(2);
  EXPECT_NEAR(tank->currentSpeed, 20, 1.5f);
}

TEST_F(TanksTest, ClimbsAKerbWithItsTrackFollowingEvenThroughLongFrames) {
  Board();
  // The box is 0.6 high and centred on the ground, so its top is at 0.3. It is 12 long around z =
  // 20, so its front edge is at z = 14.
  SceneObject::Create("Kerb").Add<BoxCollider>(Vec3{10, 0.6f, 12}, kForward * 20.f);
  const Track& track = tank->leftTrack;
  const WheelCollider& front = *track.wheelsCollider.front();
  const float radius = front.radius;
  float largest = 0, bend = 0;
  Hold(Key::W);
  for (int frame = 0; frame < 200 && tank->Position().z < 20; ++frame) {
    // Every tenth frame, beginning with the first, lasts 0.3 seconds instead of a sixtieth.
    world.RunFrame(frame % 10 ? kFrame : 0.3);
    ASSERT_GE(front.radius, radius - 0.001f);
    largest = std::max(largest, front.radius);
    // The height between the first and third bones shows whether the track bends over the edge,
    // and does not merely rise with the hull.
    bend = std::max(bend, track.wheelsBones[0]->LocalPosition().y - track.wheelsBones[2]->LocalPosition().y);
  }
  EXPECT_GT(largest, radius + 0.01f);
  EXPECT_GT(bend, 0.05f);
  RunFor(0.4);
  EXPECT_NEAR(tank->Position().y, 0.3f, 0.08f);
  EXPECT_NEAR(front.radius, radius, 0.02f);
}

TEST_F(TanksTest, TheGunKeepsItsRateRunsDryAndIgnoresTheButtonOnceLeft) {
  Board(GameObjectType::Quenlot);
  GunsController& gun = *tank->Get<GunsController>();
  for (int frame = 0; frame < 60; ++frame, RunFrames()) PressFire();
  EXPECT_EQ(gun.currentBullets, 94);

  // The pause outlasts the wait between shots, so a bullet kept below is due to leaving and not to
  // the gun's rate.
  RunFor(0.5);
  ViewController::Instance()->ActivateCharacter();
  RunFrames();
  PressFire();
  EXPECT_EQ(gun.currentBullets, 94);

  ViewController::Instance()->ActivateCar(tank->carController);
  gun.currentBullets = 1;
  for (int frame = 0; frame < 30; ++frame, RunFrames()) PressFire();
  EXPECT_EQ(gun.currentBullets, 0);
}

TEST_F(TanksTest, TheTurretTurnsAtItsRateUpToItsLimit) {
  Board(GameObjectType::Hastrel);
  TurretController& turret = *tank->Get<TurretController>();
  turret.cam = SceneObject::Create("Sight");
  // The sight asks for 120 degrees to the left and 80 up, beyond both limits, so the turret turns
  // at full rate and then stops at -60 and at its upper limit.
  turret.cam->SetPose(tank->Position(), Euler(-80, -120, 0));
  const auto traverse = [&] { return DeltaAngle(0, turret.baseTurret->LocalAngles().y); };
  RunFor(0.5);
  EXPECT_NEAR(traverse(), -turret.turnRate / 2, 2);
  RunFor(2);
  EXPECT_NEAR(traverse(), -60, 0.1f);
  EXPECT_NEAR(DeltaAngle(0, turret.barrelTurret->LocalAngles().x), -turret.upLimit, 0.1f);
}

TEST_F(TanksTest, AMineTakesTheTrackThatMeetsIt) {
  Board();
  // The tank faces +Z, so x = -1.3 lies in the path of its left track.
  const Ref<SceneObject> mine = content::AddMine(scenes::Active(), {-1.3f, 0, 18});
  Hold(Key::W);
  ASSERT_TRUE(RunUntil([&] { return !mine; }));
  RunFrames(2);
  // The blast pushes the tank to the right, away from the mine.
  EXPECT_GT(tank->Get<Body>()->Velocity().x, 1);
  EXPECT_FALSE(tank->leftTrack.enable);
  EXPECT_TRUE(tank->rightTrack.enable);
  EXPECT_FALSE(FindNamed("Left Track"));
  EXPECT_LT(FindNamed("Torn Track")->Position().x, -1.3f);
  RunFor(4);
  // W is still held, yet the tank stays below half of the 20 that it reaches on two tracks.
  EXPECT_LT(tank->currentSpeed, 10);
}

TEST_F(TanksTest, OneViewAndOneListenerAreLiveInEveryMode) {
  const auto expectOneOfEach = [this](const char* when) {
    RunFrames();
    // A camera that keeps the background draws over another's picture, so it does not count as a
    // view of its own.
    const auto drawsTheWorld = [](Ref<Camera> camera) { return camera->background != Camera::Background::Keep; };
    EXPECT_EQ(std::ranges::count_if(Camera::Running(), drawsTheWorld), 1) << when;
    EXPECT_EQ(std::ranges::count_if(FindAll<SoundListener>(), [](auto ears) { return ears->IsRunning(); }), 1) << when;
  };
  ViewController& view = *ViewController::Instance();
  expectOneOfEach("at first");
  Board();
  expectOneOfEach("in a tank");
  view.ActivateCar(Spawn(GameObjectType::CarBike, kRight * 10.f).Get<CarController>());
  expectOneOfEach("on a bike");
  EXPECT_TRUE(tank->carController->BlockControl);
  view.ActivateCar(tank->carController);
  expectOneOfEach("in the tank again");
  // The turret must aim by the camera that is live now, not by one left from the earlier ride.
  EXPECT_TRUE(tank->Get<TurretController>()->cam == Camera::Main()->Object());
  // The player is still in this tank, so its end must hand the view and the listener back.
  tank->Object().Destroy();
  expectOneOfEach("after it is gone");
}

TEST_F(TanksTest, ThePlayerClimbsOutOnTopWhenTheDoorIsOnTheGround) {
  Board();
  // A roll of 90 degrees lays the tank on its left side. A player let out into the ground would
  // fall through it and end below -0.1.
  tank->Object().SetPose({0, 1.7f, 10}, Euler(0, 0, 90));
  RunFrames(2);
  ViewController::Instance()->ActivateCharacter();
  RunFor(1);
  EXPECT_GT(Player().Position().y, -0.1f);
}

}  // namespace
}  // namespace game
