/*
 * Fixture that loads a road with one car and the complete driving rig, and turns keys and fingers
 * into input events followed by frames. Begin has to run before a test touches the car, the
 * manager or anything it looks up in the scene.
 */
#pragma once

#include "content/cars/cars.h"
#include "content/driving/driving.h"
#include "driving/rig/game_controller.h"
#include "driving/rig/initialize_player.h"
#include "driving/vehicles/car_controller.h"
#include "engine/input/input_events.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "tests/support/world_test.h"

namespace game {

// The player in one of the game's cars at the origin of an endless road, with the real rig and panels.
class RigTest : public WorldTest {
 protected:
  Ref<CarController> car;

  void Begin(GameObjectType kind = GameObjectType::CarStock, bool onPhone = false) {
    application::SetMobile(onPhone);
    content::InstallCars();
    // The loader runs when the scene is loaded, and it is what fills car. It captures the fixture
    // itself, so it must not be used after the test has ended.
    scenes::Register("Road", [this, kind](Scene& scene) {
      // The box is 2 high and its centre is one below the origin, so the road surface is at y = 0.
      scene.Add("Ground").Add<BoxCollider>(Vec3{8000, 2, 8000}, kDown);
      car = Instantiate(content::CarTemplate(kind).Get<CarController>());
      car->BlockControl = false;
      content::AddDrivingOnly(scene, *car, {});
    });
    scenes::Load("Road");
    RunFor(0.5);
  }

  static GameController& Manager() { return *GameController::Instance(); }

  void Hold(Key key, bool down = true) {
    input::Push(KeyEvent{key, down});
    RunFrames();
  }
  // Frames run after the push as well as after the release, so that the key is seen down and then
  // up; with both in one frame the press could be missed.
  void Press(Key key) {
    Hold(key);
    Hold(key, false);
  }
  void Finger(FingerEvent::Kind kind, int finger, Vec2 position) {
    input::Push(FingerEvent{kind, finger, position});
    RunFrames();
  }
};

}  // namespace game
